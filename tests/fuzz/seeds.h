// Well-formed inputs for the fuzzer to start from. Between them they hold every message and open every panel.
#pragma once

#include "fuzz/script.h"

// Where the player stands in a world that every zone's files describe alike.
constexpr sample::Spot FUZZ_HOME{40, 40};
sample::Bytes SmallBlockMap();
sample::Bytes SmallGeometry();

// All that the client waits for before it enters the world.
sample::Bytes WorldParts(const sample::Bytes& characterRecord);

struct PanelOpener
{
    PanelId panel;
    Pieces script;
};

std::vector<PanelOpener> PanelOpeners();

// One of each message that the batch dispatcher accepts, in the order of their types. Those that leave the world or
// are refused in it come last.
std::vector<sample::Bytes> EveryBatchMessage();

// Lists and counts that fill their tables to the last row, or so many rows beyond it, one message each.
std::vector<sample::Bytes> FullTableMessages(int beyond = 0);

std::vector<Pieces> LoginLinkSeeds();
std::vector<Pieces> GameLinkSeeds();
std::vector<Pieces> WorldSeeds();
std::vector<Pieces> MediaSeeds();
std::vector<Pieces> SpriteSeeds();
std::vector<Pieces> ZoneSeeds();
std::vector<Pieces> TextSeeds();
std::vector<Pieces> SettingsSeeds();
