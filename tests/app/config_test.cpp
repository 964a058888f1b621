/*
 * Checks how settings get from the game folder's files into the globals and back: the login
 * servers and protocol words of IPData.ini, and the login and character settings of the settings
 * file. A case writes a file or sets globals and saves, then loads again and compares. The globals
 * outlive a load, so a case that must prove a value was read first overwrites it or switches to
 * another character. Values out of range must come back as defaults.
 */
#include "app/config.h"

#include "common/error_log.h"
#include "common/options.h"
#include "common/registry.h"
#include "common/skills.h"
#include "net/login.h"
#include "support/game_folder.h"
#include "ui/chat.h"
#include "ui/short_cuts.h"

#include <gtest/gtest.h>

namespace
{

class Config : public testing::Test
{
protected:
    GameFolder folder;

    // Loads what a start of the program loads. It does not clear the globals first, and the
    // protocol settings are left to the tests that need them.
    static void Restart()
    {
        ASSERT_TRUE(LoadConfiguration());
        LoadLoginSettings();
    }
};

} // namespace

TEST_F(Config, ReadsTheLoginServersAndReplacesOnlyProtocolWordsOfTheRightLength)
{
    // LoginServer2 fills index 1, and its 100 letters are cut to the 63 that fit. The remark after
    // the port is passed over. LoginKey has its five letters, while GameKey has thirteen instead
    // of six and keeps its default.
    WriteText("IPData.ini", "[LoginServer2]\r\nServerIP=" + std::string(100, 'h') +
                                "\r\nServerPort=4000 ;main\r\n"
                                "[LoginServer3]\r\nServerIP=10.0.0.1\r\nServerPort=none\r\n"
                                "[Protocol]\r\nLoginKey=abcde\r\nGameKey=toolongsecret\r\n"
                                "[Web]\r\nAddress=https://example.org/\r\n");
    Restart();
    // Starts the log anew after the restart, so that only the lines of LoadProtocolSettings are
    // compared.
    ResetErrorLog("Error.Log");
    LoadProtocolSettings();

    EXPECT_TRUE(g_aszLoginServerIp[0].Empty());
    EXPECT_EQ(g_aszLoginServerIp[1].View(), std::string(63, 'h'));
    EXPECT_EQ(g_aiLoginServerPort[1], 4000);
    EXPECT_EQ(g_aiLoginServerPort[2], 0);
    EXPECT_EQ(g_Protocol.loginKey.View(), "abcde");
    EXPECT_EQ(g_Protocol.gameKey.View(), ProtocolSettings().gameKey.View());
    EXPECT_EQ(g_szWebAddress.View(), "https://example.org/");
    EXPECT_EQ(folder.LoggedLines(), (std::vector<std::string>{"IPData.ini: LoginServer3 has no ServerPort in 1..65535",
                                                              "IPData.ini: GameKey must have 6 letters"}));
}

TEST_F(Config, APortOutsideItsRangeLeavesItsServerWithoutAnAddress)
{
    // The ends of the range and what lies just outside. Cut to 16 bits, 70000 would pass as 4464,
    // and the last value does not even fit into 32 bits.
    for (const auto& [value, port] : {std::pair{"65535", 65535},
                                      {"1", 1},
                                      {"-1", 0},
                                      {"70000", 0},
                                      {"65536", 0},
                                      {"+4000", 0},
                                      {"0", 0},
                                      {"99999999999", 0}})
    {
        WriteText("IPData.ini", std::string("[LoginServer1]\r\nServerIP=10.0.0.1\r\nServerPort=") + value + "\r\n");
        Restart();
        ResetErrorLog("Error.Log");
        LoadProtocolSettings();
        EXPECT_EQ(g_aiLoginServerPort[0], port) << value;
        // The file does give an address, but without a usable port it is dropped too.
        EXPECT_EQ(g_aszLoginServerIp[0].Empty(), port == 0) << value;
        EXPECT_EQ(folder.LoggedLines().size(), port == 0 ? 1 : 0) << value;
    }
}

TEST_F(Config, WhatLowPerformanceModeForcesIsNotSavedButAChoiceIs)
{
    folder.SetOption("EnableWave", 1);
    folder.SetOption("EnableParticle", 1);
    Restart();
    // Both were saved as on, but the mode turns them off for this run.
    EXPECT_FALSE(g_bEnableWave);
    EXPECT_FALSE(g_bEnableParticle);

    g_szAccount = "ann";
    SaveLoginSettings();
    // The saved 1 must survive a save made while the mode holds the value at false. Only
    // SetParticlesByChoice makes it 0.
    EXPECT_EQ(OpenGameKey().ReadRegistryDword("EnableParticle"), 1);
    SetParticlesByChoice(false);
    SaveLoginSettings();
    EXPECT_EQ(OpenGameKey().ReadRegistryDword("EnableParticle"), 0);
}

TEST_F(Config, TheLoginIdIsRememberedOnlyOnRequestAndThePasswordNever)
{
    Restart();
    SaveLoginSettings();
    // With no account entered, saving does not even create the file.
    EXPECT_FALSE(std::filesystem::exists(folder.SettingsFile()));

    g_szAccount = "ann";
    g_szPassword = "secret";
    g_bKeepLoginId = true;
    g_iServerNumber = 19;
    SaveLoginSettings();
    // Cleared so that the 19 below can only come from the file.
    g_iServerNumber = 0;
    Restart();
    EXPECT_EQ(g_szAccount.View(), "ann");
    EXPECT_EQ(g_iServerNumber, 19);
    EXPECT_EQ(ReadText(folder.SettingsFile()).find("secret"), std::string::npos);

    g_bKeepLoginId = false;
    SaveLoginSettings();
    Restart();
    EXPECT_TRUE(g_szAccount.Empty());
    // Saving without the wish to be remembered must also empty the name saved earlier.
    EXPECT_EQ(OpenGameKey().ReadRegistryString("User"), "");
}

TEST_F(Config, EachCharacterKeepsItsOwnSettingsUntilItIsDeleted)
{
    g_nServerRecords = 1;
    // The names become part of a section's name. The second byte here is a backslash, which also
    // separates the parts of that name, and the next name has brackets and a line break.
    g_aServerRecord[0].name = "\xA5\x5C";
    g_aCharacterSlot[0].name = "[a]\nb";
    g_aCharacterSlot[1].name = "other";
    g_aszWhisperName[19] = "\xB3\x5C\xA4\xA4";
    g_aShortCut[8] = {.m_iClass = SHORT_CUT_ITEM, .m_iNumber = 29, .m_iItemNum = 163, .m_iCount = 4};
    g_aiSkillLevel[29] = 20;
    SaveCharacterSettings();

    g_iCharacterNumber = 1;
    // The second character has nothing saved, so loading must clear what the first has left in the
    // globals.
    LoadCharacterSettings();
    EXPECT_TRUE(g_aszWhisperName[19].Empty());
    EXPECT_EQ(g_aShortCut[8].m_iClass, SHORT_CUT_EMPTY);
    // Deletes the second character's settings, which must leave the first one's alone.
    DeleteCharacterSettings();

    g_iCharacterNumber = 0;
    LoadCharacterSettings();
    EXPECT_EQ(g_aszWhisperName[19].View(), "\xB3\x5C\xA4\xA4");
    EXPECT_EQ(g_aShortCut[8].m_iNumber, 29);
    EXPECT_EQ(g_aShortCut[8].m_iItemNum, 163);
    EXPECT_EQ(g_aiSkillLevel[29], 20);

    DeleteCharacterSettings();
    LoadCharacterSettings();
    // With nothing saved, a skill's level is 1 and not 0.
    EXPECT_EQ(g_aiSkillLevel[29], 1);
}

TEST_F(Config, NumbersOutsideTheirTablesAreReadAsAbsent)
{
    g_nServerRecords = 1;
    g_aServerRecord[0].name = "S";
    g_aCharacterSlot[0].name = "C";
    // Each number is one past its table's end, or below its start. A class that exists is kept
    // while its number and level fall to 0, but an unknown class empties the short cut.
    WriteText(folder.SettingsFile(), "[Software\\Vorn\\Orvane]\nServerNumber=20\nCharacterNumber=3\nRaidaMapMode=-1\n"
                                     "[Software\\Vorn\\Orvane\\S\\C]\nShortCut1Class=5\nShortCut1Number=30\n"
                                     "ShortCut1Level=21\nShortCut2Class=7\nSkillLevel1=21\n"
                                     "SecretIDList1=abcdefghijklm中\n");
    Restart();
    LoadCharacterSettings();
    EXPECT_EQ(g_iServerNumber, 0);
    EXPECT_EQ(g_iCharacterNumber, 0);
    EXPECT_EQ(g_iRaidaMapMode, 2);
    EXPECT_EQ(g_aShortCut[0].m_iClass, SHORT_CUT_SKILL);
    EXPECT_EQ(g_aShortCut[0].m_iNumber, 0);
    EXPECT_EQ(g_aShortCut[0].m_iLevel, 0);
    EXPECT_EQ(g_aShortCut[1].m_iClass, SHORT_CUT_EMPTY);
    EXPECT_EQ(g_aiSkillLevel[0], 1);
    // The last character does not fit behind the thirteen letters and is dropped whole, with none
    // of its bytes left over.
    EXPECT_EQ(g_aszWhisperName[0].View(), "abcdefghijklm");
}
