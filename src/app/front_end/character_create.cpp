/*
 * StartCreation resets the choices and opens the screen, after which the mouse-down handler
 * applies each change of race, gender, head, colour, job or stat at once. Only OK and Cancel wait
 * for the release. OK goes through only when IsReady agrees; Submit then checks the name,
 * completes the chosen slot, queues the request and shows the wait box. What can be chosen depends
 * on race and gender together, so a change of either has to reset the head and look at the job row
 * again.
 */
#include "app/front_end/character_create.h"

#include "app/audio/sounds.h"
#include "app/front_end/dialog.h"
#include "app/input/text_input.h"
#include "common/lookup.h"
#include "net/login.h"
#include "ui/mouse.h"
#include "world/actors/sprite_names.h"
#include "world/actors/sprite_sets.h"

namespace
{
constexpr int TEXT_CREATING = 135;
constexpr int TEXT_NAME_NOT_ALLOWED = 136;
constexpr int TEXT_CREATION_CANCELLED = 137;

constexpr int RACE_COUNT = 5;
constexpr int HEADS_PER_GENDER = 10;
constexpr int HEAD_VARIANT_COUNT = 5;
constexpr int NAME_BYTES = 13;
constexpr u8 MIN_STAT = 1;
constexpr u8 START_STAT = 5;
constexpr u8 MAX_STAT = 9;

constexpr Rect PREVIOUS_RACE{293, 206, 299, 216};
constexpr Rect NEXT_RACE{364, 207, 370, 217};
constexpr Rect MALE_BUTTON{297, 317, 307, 336};
constexpr Rect FEMALE_BUTTON{353, 317, 363, 335};
constexpr Rect OK_BUTTON{482, 401, 526, 415};
constexpr Rect CANCEL_BUTTON{530, 401, 573, 415};

using RowChoices = std::array<CreateChoice, JOB_ROWS.size()>;
// An entry with a job but no body, such as {3}, names the job whose label stands in that row but
// cannot be chosen. An empty entry has no label either.
constexpr RowChoices NONE_AVAILABLE{{{1}, {3}, {6}, {5}, {4}, {2}}};

// By race, then male and female.
constexpr RowChoices g_aCreateChoices[RACE_COUNT][2] = {
    {{{{1, 1}, {3, 3}, {6, 6}, {5, 5}, {4, 4}, {2, 2}}}, {{{1, 7}, {3, 9}, {6, 12}, {5, 11}, {4, 10}, {2, 8}}}},
    {NONE_AVAILABLE, NONE_AVAILABLE},
    {{{{1}, {3, 18}, {6, 19}, {5}, {4}, {2}}}, NONE_AVAILABLE},
    {NONE_AVAILABLE, {{{4, 13}, {4, 14}, {4, 15}, {4, 16}, {4, 17}, {}}}},
    {{{{1}, {3, 20}, {6}, {5}, {4}, {2, 21}}}, {{{1}, {3, 22}, {6}, {5}, {4}, {2, 23}}}},
};

// 0 or 1, whatever a late character list has left in the slot.
int GenderIndex()
{
    return ChosenCharacter().gender == GENDER_FEMALE ? 1 : 0;
}

int FirstHead()
{
    // Each race has ten male heads and then ten female ones. Race 2 and female give (2 * 2 + 1) *
    // 10 = 50, so the heads run from 50 to 59.
    return (2 * g_iCreateRace + GenderIndex()) * HEADS_PER_GENDER;
}

bool HeadExists(int head)
{
    // The range is checked first, since the number may lie past the end of the table.
    return InTable(g_aszHeadSpriteSet, head) && !g_aszHeadSpriteSet[head].empty();
}

int PreviousHead()
{
    if (g_iCreateHead > FirstHead())
        return g_iCreateHead - 1;
    // Going back from the first head wraps to the last one that exists: in the block from 50 to 59
    // the search starts at 59 and stops at 50 at the latest.
    int head = FirstHead() + HEADS_PER_GENDER - 1;
    while (head > FirstHead() && !HeadExists(head))
        --head;
    return head;
}

int NextHead()
{
    const int next = g_iCreateHead + 1;
    // The first gap counts as the end of the block, so a head that stood after a gap could not be
    // reached this way.
    return next < FirstHead() + HEADS_PER_GENDER && HeadExists(next) ? next : FirstHead();
}

// A row that is not available leaves no job chosen.
void ChooseJobRow(int row)
{
    // The lookup uses the current race and gender, so both must be set before this is called.
    const CreateChoice choice = CreateChoiceOfRow(row);
    g_iCreateJobRow = choice.IsAvailable() ? row : 0;
    if (!choice.IsAvailable())
        return;
    LoadBodySprites(choice.body);
    LoadHeadSprites(g_iCreateHead);
}

void StepRace(int step)
{
    // Adding RACE_COUNT keeps the remainder from going negative: race 0 and step -1 give (0 + 5 -
    // 1) % 5 = 4.
    g_iCreateRace = (g_iCreateRace + RACE_COUNT + step) % RACE_COUNT;
    g_iCreateHead = FirstHead();
    g_iCreateJobRow = 0;
}

void ChooseGender(Gender gender)
{
    ChosenCharacter().gender = static_cast<u8>(gender);
    g_iCreateHead = FirstHead();
    // The row is kept if the other gender offers it. For race 0, row 1 stays job 1 and goes from
    // body 1 to body 7; for race 3, a row chosen as female is dropped on the change to male, which
    // has none.
    ChooseJobRow(g_iCreateJobRow);
}

int WidgetUnderCursor()
{
    // Starts past WIDGET_NONE, whose rectangle is only a filler.
    for (int widget = WIDGET_FIRST_STAT; widget <= WIDGET_COLOUR; ++widget)
    {
        if (CREATE_WIDGETS[widget].Contains(CursorPos()))
            return widget;
    }
    return WIDGET_NONE;
}

void ActOnPressedWidget()
{
    // A stat step plays its own click, and only if the stat really changes; the other widgets
    // share the click below.
    if (g_iCreateWidget <= WIDGET_LAST_STAT)
        return StepPressedStat();

    if (g_iCreateWidget == WIDGET_COLOUR)
    {
        g_iCreateHeadVariant = (g_iCreateHeadVariant + 1) % HEAD_VARIANT_COUNT;
    }
    else
    {
        g_iCreateHead = g_iCreateWidget == WIDGET_NEXT_HEAD ? NextHead() : PreviousHead();
        LoadHeadSprites(g_iCreateHead);
    }
    PlaySoundEffect(SOUND_CLICK);
}

bool PressJobRow()
{
    for (int row = 1; row <= std::ssize(JOB_ROWS); ++row)
    {
        // Availability is tested first because ClickIn already plays the sound on a hit.
        if (CreateChoiceOfRow(row).IsAvailable() && ClickIn(JOB_ROWS[row - 1].label))
        {
            ChooseJobRow(row);
            return true;
        }
    }
    return false;
}

bool IsReady()
{
    // Points taken from one stat must all be spent on others, so a character is sent with the same
    // stat total it started with.
    return g_iCreatePoints == 0 && !GetTextInput(TEXT_INPUT_CHAR_NAME).empty() &&
           CreateChoiceOfRow(g_iCreateJobRow).IsAvailable();
}

void Submit()
{
    CharacterSlot& slot = ChosenCharacter();
    slot.name = GetTextInput(TEXT_INPUT_CHAR_NAME);
    // After this refusal the box's OK asks for the character list anew and does not return to the
    // creation screen.
    if (!IsAllowedNewCharName(slot.name))
        return ShowBox(PHASE_CHARACTER, SCREEN_CHAR_MESSAGE, TEXT_NAME_NOT_ALLOWED);

    const CreateChoice choice = CreateChoiceOfRow(g_iCreateJobRow);
    slot.race = static_cast<u8>(g_iCreateRace);
    slot.job = static_cast<u8>(choice.job);
    slot.body = static_cast<u8>(choice.body);
    slot.head = static_cast<u8>(g_iCreateHead);
    slot.headVariant = static_cast<u8>(g_iCreateHeadVariant);
    QueueCreateCharacter();

    // CancelCreateWait acts only while this value stands, so it has to be set before the wait box
    // can be clicked.
    g_iReplyStatus = REPLY_CREATE_PENDING;
    g_iStateFrames = 0;
    ShowBox(PHASE_CHARACTER, SCREEN_CHAR_CREATE_WAIT, TEXT_CREATING);
}
} // namespace

CreateChoice CreateChoiceOfRow(int row)
{
    // Rows count from 1 and the table from 0. Row 0 gives an empty choice, which is not available;
    // a row above 6 would read past the table.
    return row > 0 ? g_aCreateChoices[g_iCreateRace][GenderIndex()][row - 1] : CreateChoice{};
}

void StartCreation()
{
    ChosenCharacter() = {};
    ChosenCharacter().gender = GENDER_MALE;
    ChosenCharacter().stats.fill(START_STAT);
    // All zero is a consistent start: head 0 is the first head of race 0 and male. Points begin at
    // 0 too, so a stat can rise only after another has been lowered.
    g_iCreateRace = g_iCreateJobRow = g_iCreateHead = g_iCreateHeadVariant = g_iCreatePoints = 0;
    g_iCreateWidget = WIDGET_NONE;
    ResumeCreation();
}

void ResumeCreation()
{
    ClearTextInput(TEXT_INPUT_CHAR_NAME);
    SetTextInputLimit(TEXT_INPUT_CHAR_NAME, NAME_BYTES);
    SelectTextInput(TEXT_INPUT_CHAR_NAME);
    g_bTextInputEnabled = true;
    g_iClientScreen = SCREEN_CHAR_CREATE;
}

void OnCharCreateMouseDown()
{
    g_iCreateWidget = WidgetUnderCursor();
    if (g_iCreateWidget != WIDGET_NONE)
        ActOnPressedWidget();
    else if (ClickIn(PREVIOUS_RACE))
        StepRace(-1);
    else if (ClickIn(NEXT_RACE))
        StepRace(1);
    else if (ClickIn(MALE_BUTTON))
        ChooseGender(GENDER_MALE);
    else if (ClickIn(FEMALE_BUTTON))
        ChooseGender(GENDER_FEMALE);
    else if (!PressJobRow() && !PressButton(OK_BUTTON, FRONT_BUTTON_OK))
        PressButton(CANCEL_BUTTON, FRONT_BUTTON_CANCEL);
}

void OnCharCreateMouseUp()
{
    // Letting go of the arrow here is what stops the held repeat from stepping the stat.
    g_iCreateWidget = WIDGET_NONE;
    if (g_iPressedButton == FRONT_BUTTON_OK && IsReady())
        Submit();
    else if (g_iPressedButton == FRONT_BUTTON_CANCEL)
        WaitForCharacterList(TEXT_CREATION_CANCELLED);
}

void StepPressedStat()
{
    if (g_iCreateWidget < WIDGET_FIRST_STAT || g_iCreateWidget > WIDGET_LAST_STAT)
        return;

    // Widget 4 gives arrow 3: odd, so a plus, and 3 / 2 = 1 picks the second stat.
    const int arrow = g_iCreateWidget - WIDGET_FIRST_STAT;
    const int step = arrow % 2 == 0 ? -1 : 1;
    u8& stat = ChosenCharacter().stats[arrow / 2];
    // A minus is refused at 1; a plus is refused at 9 or when no point is free.
    if (step < 0 ? stat <= MIN_STAT : stat >= MAX_STAT || g_iCreatePoints == 0)
        return;

    stat = static_cast<u8>(stat + step);
    // A minus has step -1 and so gives a point back.
    g_iCreatePoints -= step;
    PlaySoundEffect(SOUND_CLICK);
}

bool IsAllowedNewCharName(std::string_view name)
{
    // The length is tested first, which makes reading the first two characters valid.
    return name.size() >= 3 && !((name[0] == 'g' || name[0] == 'G') && (name[1] == 'm' || name[1] == 'M'));
}
