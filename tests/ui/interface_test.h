// A world in which the player owns a few things, and the places on the screen where tests press.
#pragma once

#include "support/client_test.h"
#include "ui/panel_manager.h"

// A request's kind, then its 16-bit fields after the own id.
using Request = std::vector<int>;
using Requests = std::vector<Request>;

// Gives each test a world seeded through server messages, then lets it act as a player would.
// Panel-relative places become screen points, input goes in as posted messages, and SentRequests
// turns what the client sent back into plain integers to compare.
class InterfaceTest : public WorldTest
{
protected:
    // Rows of sample::SKILLS, which are all learned at SKILL_LEVEL.
    enum SkillRow
    {
        // Indexes into SKILLS, not skill ids; SkillUse looks the id up.
        FIRE_BOLT = 0,
        ICE_RAIN = 1,
        HEAL = 3,
        FIRE_STORM = 4,
        APPRAISE = 24,
        TOUGHNESS = 25,
    };

    static constexpr int SKILL_LEVEL = 5;
    static constexpr Point OPEN_GROUND{300, 400};

    void SetUp() override
    {
        using namespace sample;
        WorldTest::SetUp();

        std::vector<Stack> worn(10);
        worn[0] = {HELMET, 1};
        worn[9] = {ARROWS, 30};
        // List position is slot number: the bag fills slots 0 to 8, so tests expect 9 as the first
        // empty one.
        Receive(Join({
            SkillList({SKILLS.begin(), SKILLS.end()}, SKILL_LEVEL),
            Equipment(worn),
            Inventory({{RED_POTION, 20},
                       {APPLE, 1},
                       {SWORD, 1},
                       {RING, 1},
                       {ARROWS, 50},
                       {BOOTS, 2},
                       {AMULET, 1},
                       {HERB, 1},
                       {BOMB, 3}}),
        }));
    }

    // Reads the panel's origin at the call, so a point kept from before the panel moves is stale.
    static Point In(PanelId panel, Point at) { return g_aPanelState[panel].Origin() + at; }
    // Five cells to a row: cell 13 is column 3, row 2, at {161, 120} in the panel.
    static Point BagCell(int cell) { return In(CnltItem, {35 + cell % 5 * 42, 52 + cell / 5 * 34}); }
    static Point BagTab(int tab) { return In(CnltItem, {50 + 75 * tab, 25}); }
    static Point ShortCutCell(int cell) { return In(CnltShortCut, {15 + 34 * cell, 15}); }
    static Point SkillRowAt(int row, int x) { return In(CnltSkill, {x, 40 + 32 * row}); }

    static void Open(std::initializer_list<PanelId> panels)
    {
        for (const PanelId panel : panels)
            OpenPanel(panel);
    }

    // Leaves the button down until Release, which moves no mouse first.
    void Hold(Point at)
    {
        MoveMouse(at);
        Post({.type = MessageType::LeftDown, .pos = at});
    }

    void Release(Point at) { Post({.type = MessageType::LeftUp, .pos = at}); }

    void Enter(std::string_view text)
    {
        Type(text);
        Press(Key::Enter);
    }

    // Takes the messages sent since the last call, so calling it and ignoring the result discards
    // earlier ones.
    Requests SentRequests()
    {
        Requests requests;
        for (const sample::Bytes& message : Sent())
        {
            // Starts with one element, the 32-bit kind at offset 4; a 20-byte message adds five
            // fields, from offsets 10 to 18.
            Request& request = requests.emplace_back(1, message.U32At(4));
            for (size_t offset = 10; offset < message.size(); offset += 2)
                request.push_back(message.U16At(offset));
        }
        return requests;
    }

    static Request SkillUse(int targetKind, int target, int skillRow, int level, int x = 0, int y = 0)
    {
        // The level fills the low byte, so it must stay below 256: id 3 at level 5 gives 773.
        return {sample::USE_SKILL, targetKind, sample::SKILLS[skillRow].id << 8 | level, target, x, y};
    }
};
