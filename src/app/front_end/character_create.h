// Making a new character. Its gender and stats are edited in the chosen slot; the rest goes there when it is sent.
#pragma once

#include "platform/types.h"

#include <array>
#include <string_view>

enum Gender
{
    GENDER_MALE = 1,
    GENDER_FEMALE = 2,
};

// The arrows that are shown pressed. Each stat has a minus and a plus, in that order.
enum CreateWidget
{
    WIDGET_NONE = 0,
    WIDGET_FIRST_STAT = 1,
    WIDGET_LAST_STAT = 8,
    WIDGET_PREVIOUS_HEAD = 9,
    WIDGET_NEXT_HEAD = 10,
    WIDGET_COLOUR = 11,
};

// By CreateWidget.
constexpr std::array<Rect, 12> CREATE_WIDGETS{{
    {},
    {503, 220, 509, 230},
    {581, 220, 587, 230},
    {503, 253, 509, 263},
    {581, 253, 587, 263},
    {503, 286, 509, 296},
    {581, 286, 587, 296},
    {503, 319, 509, 329},
    {581, 319, 587, 329},
    {298, 283, 304, 293},
    {357, 283, 363, 293},
    {326, 261, 336, 267},
}};

// Six labels stand around the figure.
struct JobRow
{
    Rect label;
    Point litLabel;
};

// Row 1 comes first.
constexpr std::array<JobRow, 6> JOB_ROWS{{
    {{303, 235, 361, 247}, {302, 233}},
    {{221, 273, 279, 285}, {220, 272}},
    {{221, 337, 279, 349}, {220, 336}},
    {{303, 373, 361, 385}, {301, 371}},
    {{384, 337, 442, 349}, {383, 336}},
    {{384, 273, 442, 285}, {382, 271}},
}};

struct CreateChoice
{
    int job = 0;
    int body = 0;

    constexpr bool IsAvailable() const { return body != 0; }
};

inline int g_iCreateRace = 0;
inline int g_iCreateJobRow = 0; // from 1; 0 for none
inline int g_iCreateHead = 0;
inline int g_iCreateHeadVariant = 0;
inline int g_iCreatePoints = 0;
inline int g_iCreateWidget = WIDGET_NONE;

// What a row offers the race and gender now chosen; no job for row 0.
CreateChoice CreateChoiceOfRow(int row);

void StartCreation();

// Back from a refused name: empties its line and keeps the other choices.
void ResumeCreation();

void OnCharCreateMouseDown();
void OnCharCreateMouseUp();

// One more step of the stat arrow that is held, if any.
void StepPressedStat();

// At least three bytes, and not beginning like a game master's.
bool IsAllowedNewCharName(std::string_view name);
