/*
 * Both scenes are drawn afresh from shared state: the character slots for the selection, and the
 * creation globals plus the chosen slot for the creation. Nothing is changed here except the
 * source and place of the job portrait's sprite. Drawing goes from back to front, and a texture
 * must be bound before the sprites that use it, so the large portrait comes before the switch to
 * the dialog texture.
 */
#include "app/front_end/character_create.h"
#include "app/front_end/character_select.h"
#include "app/front_end/drawing.h"
#include "app/input/text_input.h"
#include "common/format.h"
#include "common/own_values.h"
#include "net/login.h"
#include "render/fonts.h"
#include "ui/ui_sprites.h"
#include "world/actors/portrait.h"

namespace
{
Point CornerOf(const Rect& rect)
{
    return {rect.left, rect.top};
}

void DrawNumberColumn(int centre, const std::array<int, 4>& numbers)
{
    // The four rows stand at 347, 371, 395 and 419, level with each other in both columns.
    int y = 347;
    for (const int number : numbers)
    {
        const auto text = Format("%d", number);
        DrawFrontText({CentredTextX(centre, text, g_iUiCellWidth), y}, text);
        y += 24;
    }
}

void DrawCharacterValues(const CharacterSlot& character)
{
    DrawFrontText({306, 323}, character.name);
    DrawFrontText({464, 323}, ClassName(character.job));
    DrawNumberColumn(319, {character.level, character.hp, character.mp, character.st});
    DrawNumberColumn(445, {character.stats[0], character.stats[1], character.stats[2], character.stats[3]});
}

void DrawJobPortrait(int job)
{
    // The portraits lie side by side, about 170.6 texels apart, and jobs count from 1: job 1
    // starts at 0 and job 3 at 341.2.
    g_pFrontEndDynamicSprite->SetSource(1024, 512, 170, 384, static_cast<float>(job - 1) * 170.6f, 0);
    g_pFrontEndDynamicSprite->SetRect(12, 12, 255, 576);
    g_pFrontEndDynamicSprite->Draw();
}

void DrawJobRows()
{
    for (int row = 1; row <= std::ssize(JOB_ROWS); ++row)
    {
        const CreateChoice choice = CreateChoiceOfRow(row);
        const JobLabelSprites& labels = choice.IsAvailable() ? g_apJobLabelSprite : g_apJobLabelDimSprite;
        // The label sprites are indexed by job and the places by row. Row 2 may hold job 3, for
        // instance. Job 0 means that the row has no label.
        if (choice.job > 0)
            labels[choice.job]->DrawAt(CornerOf(JOB_ROWS[row - 1].label));
    }
    // The lit label has a corner of its own, a pixel or two off the plain one, and is drawn over
    // it.
    if (g_iCreateJobRow > 0)
        g_apJobLabelLitSprite[CreateChoiceOfRow(g_iCreateJobRow).job]->DrawAt(JOB_ROWS[g_iCreateJobRow - 1].litLabel);
}

void DrawPressedWidget()
{
    if (g_iCreateWidget == WIDGET_NONE)
        return;
    // Odd widgets are the minus and previous arrows, even ones the plus and next arrows. The
    // colour button is 11 and would pass for a minus, so it is picked out below.
    Sprite2D* arrow = g_iCreateWidget % 2 == 1 ? g_pMinusPressedSprite : g_pPlusPressedSprite;
    (g_iCreateWidget == WIDGET_COLOUR ? g_pColourPressedSprite : arrow)
        ->DrawAt(CornerOf(CREATE_WIDGETS[g_iCreateWidget]));
}

void DrawCreationTexts()
{
    DrawFrontText({327, 403}, TextInputView(TEXT_INPUT_CHAR_NAME));
    DrawFrontText({544, 362}, Format("%2d", g_iCreatePoints));
    // The stats stand at 220, 253, 286 and 319, the same heights as their arrows in
    // CREATE_WIDGETS.
    int y = 220;
    for (const int stat : ChosenCharacter().stats)
    {
        DrawFrontText({537, y}, Format("%d", stat));
        y += 33;
    }
}
} // namespace

void DrawCharacterSelect()
{
    BeginDialogSprites();
    g_pCharSelectDialogSprite->Draw();
    if (ChosenCharacter().IsUsed())
    {
        g_pCharDeleteSprite->Draw();
        DrawCharacterValues(ChosenCharacter());
    }
    // The frame starts four pixels left of and above the slot's click area; for slot 2 that is x =
    // 239 + 2 * 109 = 457.
    g_pCharSlotFrameSprite->DrawAt(Point{239 + CHARACTER_SLOT_STEP * g_iCharacterNumber, 192});

    Point feet{291, 285};
    for (const CharacterSlot& character : g_aCharacterSlot)
    {
        if (character.IsUsed())
            DrawPlayerPortrait({character.body, character.head, character.headVariant, character.helmet}, feet);
        // Moves on for empty slots too, so that each figure stays in its own place.
        feet.x += 110;
    }
}

void DrawCharacterCreate()
{
    const CreateChoice choice = CreateChoiceOfRow(g_iCreateJobRow);
    BeginSolidSprites(g_iAllClassTexture);
    if (choice.job > 0)
        DrawJobPortrait(choice.job);

    BeginDialogSprites();
    g_pCharCreateDialogSprite->Draw();
    g_apRaceLabelSprite[g_iCreateRace]->Draw();
    DrawJobRows();
    (ChosenCharacter().gender == GENDER_FEMALE ? g_pFemaleSignSprite : g_pMaleSignSprite)->Draw();
    DrawPressedWidget();
    // Without a chosen job there is no body to draw, so the figure is left out.
    if (choice.job > 0)
        DrawPlayerPortrait({.body = choice.body, .head = g_iCreateHead, .headVariant = g_iCreateHeadVariant},
                           {331, 344});
    DrawCreationTexts();
}
