// One frame of each phase of the state machine, and the steps that the phases share.
#pragma once

#include "platform/types.h"

#include <string_view>

void RunBootPhase();
void RunLoginPhase();
void RunCharacterPhase();
void RunEnterWorldPhase();
void RunInWorldPhase();
void RunExitPhase();

constexpr int TEXT_CANNOT_CONNECT = 140;
constexpr int TEXT_NO_ANSWER = 152;
constexpr int TEXT_FETCHING_CHARACTERS = 153;
constexpr int TEXT_CONNECTION_LOST = 157;

// What the message box says about a lost game connection.
std::string_view DisconnectReason();
