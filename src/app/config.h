// What the client is told at start-up and what it remembers between runs.
#pragma once

#include "common/fixed_text.h"

#include <array>

constexpr int LOGIN_SERVER_COUNT = 3;

// An address is dotted or a host name; it is empty for a row that IPData.ini leaves out.
inline std::array<FixedText<64>, LOGIN_SERVER_COUNT> g_aszLoginServerIp;
inline std::array<u16, LOGIN_SERVER_COUNT> g_aiLoginServerPort{};

// What must equal the servers'. Each text always fills its field; IPData.ini may replace it.
struct ProtocolSettings
{
    FixedText<6> loginKey = "Lumen";
    FixedText<7> gameKey = "Orvane";
    FixedText<18> loginGreeting = "ORVANE-LOGIN-GATE";
    FixedText<17> gameGreeting = "ORVANE-GAME-GATE";
    FixedText<13> clientTag = "ORVANECLIENT";
    FixedText<11> accountTag = "WHOAREYOU?";
};

inline ProtocolSettings g_Protocol;
inline FixedText<256> g_szWebAddress = "https://orvane.example/";

// The first three bytes of Patch.ver.
inline u8 g_byClientVersion1 = 0;
inline u8 g_byClientVersion2 = 0;
inline u8 g_byClientVersion3 = 0;

inline FixedText<128> g_szCaption;

inline FixedText<21> g_szAccount;
inline FixedText<11> g_szPassword; // never stored, never logged
inline bool g_bKeepLoginId = false;

// The message texts and the stored options. False when there are no message texts.
bool LoadConfiguration();

// What IPData.ini holds: the login servers, the protocol words and the web address. A wrong value is logged, so the
// error log must be ready.
void LoadProtocolSettings();

// Switches the particles as the player asked; unlike what low-performance mode forces, this is saved.
void SetParticlesByChoice(bool enabled);

void LoadLoginSettings();

// At the exit. Does nothing in a run in which no login was submitted and no login ID is remembered. Of the options and
// the last choices it writes those that differ from what was read, so that another client's choices saved meanwhile
// stay where this run made none. The login ID saved
// is the one submitted, which the dialog forgets when it is not to be kept; never the account field, which letters
// typed on the screens after the dialog still reach.
void SaveLoginSettings();

// At each login submit: stores g_szAccount as the login ID, and whether to remember it, so that a run that ends
// without its exit brings back no ID that the player asked not to keep.
void SaveSubmittedLogin();

// The whisper names, short-cuts and skill levels of the chosen character on the chosen server.
void LoadCharacterSettings();
void SaveCharacterSettings();
void DeleteCharacterSettings();
