#include "app/input/ime.h"
#include "app/input/keyboard.h"
#include "common/npc_event.h"
#include "common/options.h"
#include "common/party.h"
#include "common/shop.h"
#include "interface_test.h"
#include "render/camera.h"
#include "sample/content/npc_texts.h"
#include "sample/server/visit.h"
#include "ui/chat.h"
#include "ui/drag_drop.h"
#include "ui/inventory_tabs.h"
#include "ui/panels/player_info.h"
#include "ui/short_cuts.h"
#include "ui/targeting.h"
#include "world/actors/actor.h"
#include "world/camera_modes.h"
#include "world/zone/terrain.h"

#include <functional>

namespace
{

using namespace sample;

class WorldClicks : public InterfaceTest
{
protected:
    enum Id
    {
        MONSTER = 10,
        NPC,
        PLAYER,
    };

    void SetUp() override
    {
        InterfaceTest::SetUp();
        const Spot own{Truncate(OwnActor()->m_vPos.x), Truncate(OwnActor()->m_vPos.y)};
        Receive(Join({MonsterAppears({.id = MONSTER, .at = own + Spot{-8, 0}, .model = GREEN_SLIME}),
                      NpcAppears({.id = NPC, .at = own + Spot{8, 0}}),
                      PlayerAppears({.id = PLAYER, .at = own + Spot{14, 0}})}));
        PlaceCameraAt(OwnActor()->m_vPos);
        RunFrames(2);
    }

    // Moves the cursor there and lets a frame pick.
    Point PointAt(Point at)
    {
        MoveMouse(at);
        RunFrames();
        return at;
    }

    static Point OnScreen(int id)
    {
        const Vec2 centre = g_pCamera->WorldToScreen(FindActor(id)->m_vCentre);
        return {Truncate(centre.x), Truncate(centre.y)};
    }

    Point PointAt(int id) { return PointAt(OnScreen(id)); }

    Requests ClickOn(auto place)
    {
        Click(PointAt(place));
        return SentRequests();
    }

    static Request Walk() { return {MOVE, Truncate(g_fPickCellX), Truncate(g_fPickCellY), 0}; }

    // Brings the slime to where the camera shows it nearest that point: first as the ground's height foretells, then by
    // steps to where it is seen nearer.
    Point SlimeUnder(Point screen)
    {
        const Actor& own = *OwnActor();
        const float lift = own.m_vCentre.z - own.m_vPos.z;
        const auto offBy = [&](Point shown) { return std::hypot(shown.x - screen.x, shown.y - screen.y); };
        Spot best{};
        float bestDistance = 1e9f;
        for (int y = -80; y <= 80; ++y)
        {
            for (int x = -80; x <= 80; ++x)
            {
                const Vec2 at{own.m_vPos.x + static_cast<float>(x), own.m_vPos.y + static_cast<float>(y)};
                const Vec2 shown =
                    g_pCamera->WorldToScreen({at.x, at.y, g_pTerrain->GetGroundHeight(at.x, at.y) + lift});
                if (const float distance = offBy({Truncate(shown.x), Truncate(shown.y)}); distance < bestDistance)
                {
                    bestDistance = distance;
                    best = {Truncate(at.x), Truncate(at.y)};
                }
            }
        }
        const auto seenFrom = [&](Spot spot)
        {
            Receive(Warps(MONSTER, spot));
            RunFrames(2);
            return offBy(OnScreen(MONSTER));
        };
        for (bool nearer = true; nearer;)
        {
            nearer = false;
            bestDistance = seenFrom(best);
            for (const Spot step : {Spot{1, 0}, Spot{-1, 0}, Spot{0, 1}, Spot{0, -1}})
            {
                if (seenFrom(best + step) < bestDistance)
                {
                    best = best + step;
                    nearer = true;
                    break;
                }
            }
        }
        seenFrom(best);
        return OnScreen(MONSTER);
    }
};

TEST_F(WorldClicks, ActOnWhatIsUnderTheCursor)
{
    EXPECT_EQ(ClickOn(MONSTER), (Requests{{ATTACK, MONSTER}}));
    EXPECT_EQ(ClickOn(NPC), (Requests{{TALK, NPC}}));
    EXPECT_EQ(ClickOn(PLAYER), Requests{});
    g_Party.inParty = g_Party.battleOption = true;
    EXPECT_EQ(ClickOn(PLAYER), (Requests{{ATTACK, PLAYER}}));

    DoubleClick(PointAt(OPEN_GROUND));
    EXPECT_EQ(SentRequests(), Requests{Walk()});
    g_bShiftDown = true;
    EXPECT_EQ(ClickOn(OPEN_GROUND).at(0).at(0), FACE);
}

// Nor does a press that stays down: it walks again only where a single press would have walked.
TEST_F(WorldClicks, DoNothingDuringADialogueOrWhileDead)
{
    const struct
    {
        const char* name;
        std::function<void()> begin;
        Requests pressSends;
    } CASES[] = {
        {"a sell list",
         [&] {
             Receive(SellList({{APPLE, 1}}));
         },
         {}},
        {"an NPC's text", [&] { Receive(NpcSays(GUIDE_GREETS)); }, {}},
        {"a dead player", [] { OwnActor()->m_iAction = ACTION_DIE; }, {}},
        {"Shift held", [] { g_bShiftDown = true; }, {{FACE}}},
    };
    for (const auto& [name, begin, pressSends] : CASES)
    {
        SCOPED_TRACE(name);
        PointAt(OPEN_GROUND);
        begin();
        Hold(OPEN_GROUND);
        RunFrames(70);
        Release(OPEN_GROUND);
        Requests sent = SentRequests();
        for (Request& request : sent)
            request.resize(1);
        EXPECT_EQ(sent, pressSends);

        CloseAllPanels();
        for (const PanelId dialogue : {CnltSellMenu, CnltEventMessage})
            ClosePanel(dialogue);
        OwnActor()->m_iAction = ACTION_STAND;
        g_bShiftDown = false;
    }
}

// The own death may come before the blow that shows it: from that message on, the dead neither walk, attack nor talk,
// and no skill or item begins or goes on waiting for its target.
TEST_F(WorldClicks, TheDeadDoNothingWhileTheirLastBlowIsOnItsWay)
{
    AssignShortCutSlot(0, SHORT_CUT_SKILL, HEAL);
    BeginSkillUse(FIRE_BOLT, 1);
    Receive(Join({Attacks(MONSTER, {OWN_ID, 50}), Dies(OWN_ID)}));
    ClosePanel(CnltGameOption);
    ASSERT_NE(OwnActor()->m_iAction, ACTION_DIE);

    EXPECT_EQ(ClickOn(MONSTER), Requests{});
    EXPECT_FALSE(g_bTargeting);
    for (const auto place : {OnScreen(MONSTER), OnScreen(NPC), OPEN_GROUND})
        EXPECT_EQ(ClickOn(place), Requests{});
    EXPECT_FALSE(BeginSkillUse(FIRE_BOLT, 1));
    EXPECT_FALSE(BeginItemTargeting(8));
    Press(Key::F1);
    EXPECT_FALSE(g_bTargeting);
    EXPECT_EQ(SentRequests(), Requests{});
    EXPECT_NE(OwnActor()->m_iAction, ACTION_DIE) << "the blow has not landed yet";
}

// The store menu answers the NPC of the last talk, so another NPC clicked while it is open must not become that NPC.
TEST_F(WorldClicks, TheStoreMenuHoldsTheWorldAndAnswersTheNpcThatOpenedIt)
{
    constexpr int OTHER_NPC = 20;
    Receive(NpcAppears(
        {.id = OTHER_NPC, .at = Spot{Truncate(OwnActor()->m_vPos.x), Truncate(OwnActor()->m_vPos.y)} + Spot{0, 8}}));
    RunFrames(2);
    ASSERT_EQ(ClickOn(NPC), (Requests{{TALK, NPC}}));
    Receive(Message(290));
    ASSERT_TRUE(IsPanelOpen(CnltStore));
    g_aPanelState[CnltStore].m_iX = g_aPanelState[CnltStore].m_iY = 0; // clear of both NPCs

    EXPECT_EQ(ClickOn(OTHER_NPC), Requests{});
    EXPECT_EQ(ClickOn(OPEN_GROUND), Requests{});
    Click(In(CnltStore, {120, 145}));
    EXPECT_FALSE(IsPanelOpen(CnltStore));
    const Requests sent = SentRequests();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].at(0), NPC_CHOICE);
    EXPECT_EQ(sent[0].at(1), NPC);
    EXPECT_EQ(ClickOn(OTHER_NPC), (Requests{{TALK, OTHER_NPC}}));
}

TEST_F(WorldClicks, AWaitingSkillOrItemTakesOnlyItsKindOfTarget)
{
    BeginSkillUse(FIRE_BOLT, 1);
    EXPECT_EQ(ClickOn(PLAYER), Requests{});
    EXPECT_EQ(ClickOn(OPEN_GROUND), Requests{});
    Wheel(1);
    EXPECT_EQ(ClickOn(MONSTER), Requests{SkillUse(PICK_MONSTER, MONSTER, FIRE_BOLT, SKILL_LEVEL)});

    BeginSkillUse(HEAL, 3);
    EXPECT_EQ(ClickOn(OWN_ID), Requests{SkillUse(PICK_SELF, OWN_ID, HEAL, 0)});

    BeginSkillUse(ICE_RAIN, 2);
    const Requests onGround = ClickOn(OPEN_GROUND);
    EXPECT_EQ(onGround, Requests{SkillUse(PICK_GROUND_CELL, 9999, ICE_RAIN, 2, Walk()[1], Walk()[2])});

    BeginItemTargeting(8);
    EXPECT_EQ(ClickOn(MONSTER), (Requests{{USE_ITEM_ON, 8, MONSTER, 0}}));

    BeginItemTargeting(8);
    RightClick(OPEN_GROUND);
    EXPECT_FALSE(g_bTargeting);
}

// A skill that waits for its target is the skill that was chosen, whichever row a new skill list puts it in: a click
// on a monster sends it, and not by the targets that the skill now in its old row may take.
TEST_F(WorldClicks, AWaitingSkillIsTheOneChosenWhereverANewListPutsIt)
{
    std::vector<Skill> skills{SKILLS.begin(), SKILLS.end()};
    std::swap(skills[FIRE_BOLT], skills[HEAL]);
    BeginSkillUse(FIRE_BOLT, 1);
    Receive(SkillList(skills, SKILL_LEVEL));
    const int level = g_byChosenLevel;
    EXPECT_EQ(ClickOn(MONSTER), Requests{SkillUse(PICK_MONSTER, MONSTER, FIRE_BOLT, level)});

    BeginSkillUse(HEAL, 1);
    skills.erase(skills.begin());
    Receive(SkillList(skills, SKILL_LEVEL));
    EXPECT_EQ(ClickOn(OWN_ID), Requests{}) << "the skill is no longer learned";
}

// An aimed item is the item that was aimed: fewer of it leave the aim as it is, but once the server has put another
// item into its slot, or emptied it, the aim ends and a click on a monster uses nothing in its place.
TEST_F(WorldClicks, AnAimIsLeftWhenItsItemLeavesItsSlot)
{
    std::vector<Stack> carried{{RED_POTION, 20}, {APPLE, 1},  {SWORD, 1}, {RING, 1}, {ARROWS, 50},
                               {BOOTS, 2},       {AMULET, 1}, {HERB, 1},  {BOMB, 2}};
    BeginItemTargeting(8);
    Receive(Inventory(carried));
    EXPECT_EQ(ClickOn(MONSTER), (Requests{{USE_ITEM_ON, 8, MONSTER, 0}}));

    for (const Stack instead : {Stack{HERB, 2}, Stack{}})
    {
        BeginItemTargeting(8);
        carried[8] = instead;
        Receive(Inventory(carried));
        EXPECT_FALSE(g_bTargeting);
        const Requests sent = ClickOn(MONSTER);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0][0], ATTACK);
    }
}

// A press on a panel while a skill waits for its target carries nothing away: the next click on a monster uses the
// skill, and nothing worn, banked or bound comes off.
TEST_F(WorldClicks, APanelPressedWhileAimingLeavesTheSkillToGoOut)
{
    Receive(BankContents({{ORE, 7}}));
    AssignShortCutSlot(0, SHORT_CUT_ITEM, 1);
    const std::pair<PanelId, Point> PRESSES[] = {
        {CnltEQ, In(CnltEQ, {90, 28})},
        {CnltShortCut, ShortCutCell(0)},
        {CnltBank, In(CnltBank, {100, 30})},
        {CnltSkill, SkillRowAt(HEAL, 30)},
    };
    for (const auto& [panel, at] : PRESSES)
    {
        SCOPED_TRACE(panel);
        OpenPanel(panel);
        BeginSkillUse(FIRE_BOLT, 1);
        Click(at);
        ClosePanel(panel);
        EXPECT_EQ(ClickOn(MONSTER), Requests{SkillUse(PICK_MONSTER, MONSTER, FIRE_BOLT, 1)});
        EXPECT_FALSE(g_bDragging || IsPanelOpen(CnltAskDragAmount));
    }
    EXPECT_EQ(g_aShortCut[0].m_iClass, SHORT_CUT_ITEM);
}

// An icon picked up before the aiming began is put back at once, and dropped nowhere; the bag it came from stays
// where it is while the button is still held.
TEST_F(WorldClicks, AnIconCarriedWhenAimingBeginsIsLetGoWithTheButton)
{
    AssignShortCutSlot(0, SHORT_CUT_SKILL, FIRE_BOLT);
    OpenPanel(CnltItem);
    const Point bag = In(CnltItem, {});
    Hold(BagCell(1));
    RunFrames(2);
    Press(Key::F1);
    RunFrames(2);
    MoveMouse(OPEN_GROUND);
    RunFrames(2);
    EXPECT_FALSE(g_bDragging);
    Release(OPEN_GROUND);
    RunFrames(2);
    EXPECT_EQ(In(CnltItem, {}), bag);
    EXPECT_EQ(SentRequests(), Requests{});
    ClosePanel(CnltItem);
    EXPECT_EQ(ClickOn(MONSTER), Requests{SkillUse(PICK_MONSTER, MONSTER, FIRE_BOLT, 1)});
}

// The pointer may jump and press at once, with no frame between to pick what lies at its new place.
TEST_F(WorldClicks, APressActsOnWhatLiesWhereItPresses)
{
    PointAt(MONSTER);
    const Point ground = OPEN_GROUND;
    Post({.type = MessageType::LeftDown, .pos = ground});
    Release(ground);
    EXPECT_EQ(SentRequests(), Requests{Walk()});

    const Point npc = PointAt(NPC);
    PointAt(OPEN_GROUND);
    Post({.type = MessageType::LeftDown, .pos = npc});
    Release(npc);
    EXPECT_EQ(SentRequests(), (Requests{{TALK, NPC}}));

    // And with a panel there, on the panel alone.
    OpenPanel(CnltItem);
    PointAt(OPEN_GROUND);
    const Point bagCell = BagCell(2);
    Post({.type = MessageType::LeftDown, .pos = bagCell});
    EXPECT_TRUE(g_bDragging);
    Release(bagCell);
    EXPECT_EQ(SentRequests(), Requests{});
    PointAt(OPEN_GROUND);
    Post({.type = MessageType::RightDown, .pos = bagCell});
    EXPECT_EQ(SentRequests(), (Requests{{DESCRIBE_ITEM, CnltItem, InventorySlotInCell(2), 0}}));
}

// A panel that comes under a cursor that does not move takes the next click there, and the cursor drawn over it is
// the plain one.
TEST_F(WorldClicks, APanelThatOpensOrMovesUnderAStillCursorTakesItsClick)
{
    constexpr int STORE_NPC = 13;
    const Spot own{Truncate(OwnActor()->m_vPos.x), Truncate(OwnActor()->m_vPos.y)};
    Receive(NpcAppears({.id = STORE_NPC, .at = own + Spot{-12, -3}}));
    RunFrames(2);
    const Point storeLeave{215, 183 + 145};
    const Point bankOk{220 + 215, 3 + 300};
    const auto moveTo = [](PanelId panel, Point place)
    {
        g_aPanelState[panel].m_iX = place.x;
        g_aPanelState[panel].m_iY = place.y;
    };

    const struct
    {
        const char* name;
        Point cursor;
        std::function<void()> before;
        std::function<void()> bring;
        Requests clickSends;
    } CASES[] = {
        {"the store over its NPC",
         storeLeave,
         [] { g_iTalkNpcId = STORE_NPC; },
         [&] { Receive(Message(290)); },
         {{NPC_CHOICE, STORE_NPC, 5, 0}}},
        {"the bag by Ctrl+I over the slime",
         OnScreen(MONSTER),
         [&] {
             moveTo(CnltItem, OnScreen(MONSTER) - Point{100, 50});
         },
         [&] { PressWithCtrl(KeyOf('I')); },
         {}},
        {"the bag by Ctrl+R over an NPC",
         OnScreen(NPC),
         [&]
         {
             OpenPanel(CnltItem);
             moveTo(CnltItem, {0, 184});
         },
         [&] { PressWithCtrl(KeyOf('R')); },
         {}},
        {"the skill list by Ctrl+K over the bank",
         bankOk,
         [&]
         {
             Receive(Message(270));
             moveTo(CnltSkill, bankOk - Point{100, 100});
         },
         [&] { PressWithCtrl(KeyOf('K')); },
         {}},
        {"a trade over an NPC", OnScreen(NPC), [] {}, [&] { Receive(Message(323)); }, {}},
        {"a stall list over an NPC",
         storeLeave,
         [] {},
         [&] {
             Receive(StallList(PLAYER, {{TEA, 2}}));
         },
         {}},
    };
    for (const auto& [name, cursor, before, bring, clickSends] : CASES)
    {
        SCOPED_TRACE(name);
        while (!PanelStack().empty())
            ClosePanel(PanelStack().back());
        ResetPanelPositions();
        before();
        PointAt(cursor);
        SentRequests();

        bring();
        RunFrames();
        EXPECT_EQ(g_iPickKind, PICK_NONE);
        Post({.type = MessageType::LeftDown, .pos = cursor});
        Release(cursor);
        EXPECT_EQ(SentRequests(), clickSends);
    }
}

// The zone is drawn once from high above as the world is entered; a press that comes before the first world frame has
// aimed the camera is not a press on that picture, which the player never saw.
class FirstWorldFrame : public ClientTest
{
protected:
    static constexpr Point GROUND{300, 400};

    // How far the walk that was asked for leads, if one was.
    std::optional<float> WalkLength()
    {
        const std::vector<Bytes> sent = Sent();
        if (sent.empty())
            return std::nullopt;
        EXPECT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].U32At(4), MOVE);
        const Vec2 way =
            Vec2{static_cast<float>(sent[0].U16At(10)), static_cast<float>(sent[0].U16At(12))} - GroundPos(*OwnActor());
        return std::hypot(way.x, way.y);
    }

    void PressAtOnceAndAfterAFrame()
    {
        ASSERT_GE(RunUntilScreen(SCREEN_IN_WORLD), 0);
        Sent();
        Click(GROUND);
        Click(GROUND + Point{40, 0});
        EXPECT_EQ(WalkLength(), std::nullopt);

        RunFrames();
        Click(GROUND);
        const auto walk = WalkLength();
        ASSERT_TRUE(walk);
        EXPECT_LT(*walk, 40);
    }
};

TEST_F(FirstWorldFrame, APressBeforeItLeadsNowhere)
{
    GoToCharacterSelect();
    MoveMouse(GROUND);
    Press(Key::Enter);
    {
        SCOPED_TRACE("the first entry");
        PressAtOnceAndAfterAFrame();
    }
    Receive(ChangeMap(ZoneNumber(1)));
    {
        SCOPED_TRACE("a map change");
        PressAtOnceAndAfterAFrame();
    }
}

// What the HUD draws over the world hides what lies beneath it from the hover and from the press, from the topmost part
// down to the minimap; a minimap that is switched off hides nothing.
TEST_F(WorldClicks, WhatTheHudDrawsOverTheWorldTakesTheHoverAndThePress)
{
    // Ctrl+M steps through the modes; the minimap starts in mode 2.
    const auto miniMapIn = [&](int mode)
    {
        return [this, mode](bool on)
        {
            while (g_iRaidaMapMode != (on ? mode : DEFAULT_MINI_MAP_MODE))
                PressWithCtrl(KeyOf('M'));
        };
    };
    const auto compose = [](bool on)
    {
        g_bImeComposing = g_bImeCandidatesOpen = on;
        g_szImeComposition = on ? "abcdefgh" : "";
        g_szImeCandidatePage = on ? "1 abc 2 def" : "";
    };

    const struct
    {
        const char* name;
        Point near;
        Rect drawn;
        std::function<void(bool)> show;
        bool hides;
    } CASES[] = {
        {"the minimap, faint", {705, 94}, {640, 30, 770, 160}, miniMapIn(1), true},
        {"the minimap", {705, 94}, {640, 30, 770, 160}, miniMapIn(2), true},
        {"the minimap, opaque", {705, 94}, {640, 30, 770, 160}, miniMapIn(3), true},
        {"the minimap, switched off", {705, 94}, {640, 30, 770, 160}, miniMapIn(0), false},
        {"the main bar", {560, 560}, {482, 490, 799, 599}, [](bool) {}, true},
        {"a status icon", {15, 15}, {3, 3, 26, 26}, [&](bool on) { Receive(HasStatus(OWN_ID, on ? 1 : 0, 0)); }, true},
        {"the notice box",
         {400, 75},
         {225, 60, 575, 90},
         [&](bool on)
         {
             if (on)
                 ShowChatMessage(4, 0, "", "Mind the slimes: they gather by the well at dusk and leave only at dawn.");
             else
                 g_nNoticeTicks = 0;
         },
         true},
        {"the chat raised to 15 rows",
         {200, 420},
         {9, 365, 460, 480},
         [&](bool on) { SetChatVisibleRows(on ? MAX_CHAT_ROWS : MIN_CHAT_ROWS); },
         true},
        {"the input method's candidates", {40, 444}, {22, 437, 80, 453}, compose, true},
    };
    for (const auto& [name, near, drawn, show, hides] : CASES)
    {
        SCOPED_TRACE(name);
        const Point slime = SlimeUnder(near);
        ASSERT_TRUE(drawn.Contains(slime)) << slime.x << ", " << slime.y;
        show(true);
        PointAt(slime);
        EXPECT_EQ(g_iHoverPanel != CnltNone, hides);
        EXPECT_EQ(g_iPickKind, hides ? PICK_NONE : PICK_MONSTER);
        EXPECT_EQ(ClickOn(slime), (hides ? Requests{} : Requests{{ATTACK, MONSTER}}));
        show(false);
    }
}

// An HP bar is drawn over every figure: a press on the bar of a slime that the player has struck is on that slime, even
// where another one stands in front of it.
TEST_F(WorldClicks, AnHpBarOverAnotherFigureTakesThePressForItsOwnActor)
{
    constexpr int FRONT = 14;
    const Spot slime{Truncate(FindActor(MONSTER)->m_vPos.x), Truncate(FindActor(MONSTER)->m_vPos.y)};
    const Vec2 foot = g_pCamera->WorldToScreen(FindActor(MONSTER)->m_vFootAnchor);
    const Point bar{Truncate(foot.x), Truncate(foot.y) + 4};
    bool covered = false;
    for (int step = 1; step <= 4 && !covered; ++step)
    {
        for (const Spot away : {Spot{0, -step}, Spot{step, 0}, Spot{0, step}, Spot{-step, 0}})
        {
            Receive(MonsterAppears({.id = FRONT, .at = slime + away, .model = GREEN_SLIME}));
            PointAt(bar);
            if ((covered = g_iPickId == FRONT))
                break;
            Receive(Leaves(FRONT));
        }
    }
    ASSERT_TRUE(covered);

    Press(Key::Tab);
    FindActor(MONSTER)->m_bMarkedByMe = true;
    PointAt(bar);
    EXPECT_EQ(g_iPickId, MONSTER);
    EXPECT_EQ(ClickOn(bar), (Requests{{ATTACK, MONSTER}}));
}

// A panel being moved lies under the cursor all along: what it passes over is not hovered, and the wheel scrolls it.
TEST_F(WorldClicks, APanelBeingMovedHidesWhatItPassesOver)
{
    OpenPanel(CnltItem);
    const Point grip = In(CnltItem, {120, 8});
    const Point slime = OnScreen(MONSTER);
    Hold(grip);
    MoveMouse(slime);
    RunFrames();
    EXPECT_EQ(In(CnltItem, {120, 8}), slime);
    EXPECT_EQ(g_iPickKind, PICK_NONE);
    EXPECT_EQ(g_iHoverPanel, CnltItem);
    const float distance = g_fCameraDistance;
    Wheel(-1);
    EXPECT_EQ(g_fCameraDistance, distance);
    Release(slime);
    EXPECT_EQ(SentRequests(), Requests{});
}

// A press held on a panel that Escape closes under it goes on holding nothing: it never becomes a walk.
TEST_F(WorldClicks, APressHeldOnAPanelThatEscapeClosesDoesNotWalk)
{
    OpenPanel(CnltSkill);
    PointAt(OPEN_GROUND);
    g_aPanelState[CnltSkill].m_iX = OPEN_GROUND.x - 120;
    g_aPanelState[CnltSkill].m_iY = OPEN_GROUND.y - 200;
    Hold(OPEN_GROUND);
    Press(Key::Escape);
    RunFrames(70);
    Release(OPEN_GROUND);
    EXPECT_FALSE(IsPanelOpen(CnltSkill));
    EXPECT_EQ(SentRequests(), Requests{});
}

// The chat's glass, raised or not, begins 9 pixels from the left edge; the ground that shows beside it takes its press.
TEST_F(WorldClicks, TheGroundBesideTheRaisedChatRowsIsWalkedOn)
{
    SetChatVisibleRows(MAX_CHAT_ROWS);
    for (const Point ground : {Point{4, 380}, Point{8, 440}, Point{4, 560}})
    {
        SCOPED_TRACE(ground.x);
        const Requests sent = ClickOn(ground);
        EXPECT_EQ(sent, Requests{Walk()});
    }
    EXPECT_EQ(ClickOn(Point{9, 440}), Requests{});
}

// The combining panel draws its list on the left and the bag at the top right; the ground below the bag shows and takes
// its own presses.
TEST_F(WorldClicks, TheGroundBelowTheCombiningPanelsBagIsWalkedOn)
{
    Receive(PairMessage(275, 0, 0));
    ASSERT_TRUE(IsPanelOpen(CnltComposite));
    PointAt(In(CnltComposite, {380, 100}));
    EXPECT_EQ(g_iHoverPanel, CnltComposite);

    const Point belowTheBag = In(CnltComposite, {380, 250});
    const Requests sent = ClickOn(belowTheBag);
    EXPECT_EQ(g_iHoverPanel, CnltNone);
    EXPECT_EQ(sent, Requests{Walk()});
}

TEST_F(WorldClicks, AHeldButtonWalksOnEvery32Frames)
{
    Hold(PointAt(OPEN_GROUND));
    for (const int frames : {31, 32})
    {
        Sent();
        EXPECT_EQ(RunUntil([&] { return !Sent().empty(); }, 40), frames);
    }
}

TEST_F(WorldClicks, AHeldSpinnerRepeatsAfter19FramesAndThenEvery7)
{
    Receive(BuyList({{APPLE, 1}}));
    Hold(In(CnltBuyMenu, {216, 36}));
    for (const auto& [quantity, frames] : {std::pair{2, 19}, {3, 7}})
        EXPECT_EQ(RunUntil([&] { return g_aShopRow[0].m_wQuantity == quantity; }, 30), frames);
}

TEST_F(WorldClicks, TheRightButtonTurnsTheCameraInspectsAndResets)
{
    MoveMouse(OPEN_GROUND);
    Wheel(1);
    EXPECT_FLOAT_EQ(g_fCameraDistance, 78);

    Post({.type = MessageType::RightDown, .pos = OPEN_GROUND});
    g_bCtrlDown = true;
    MoveMouse(OPEN_GROUND + Point{-10, 10});
    EXPECT_FLOAT_EQ(g_fCameraYawSpeed, 0.01745f);
    EXPECT_FLOAT_EQ(g_fCameraPitch, CAMERA_START_PITCH + 0.01745f);
    Post({.type = MessageType::RightUp});
    g_fCameraYawSpeed = 0;

    RightDoubleClick(OPEN_GROUND);
    EXPECT_EQ(g_fCameraDistance, 70);
    EXPECT_EQ(g_fCameraPitch, CAMERA_START_PITCH);

    RunFrames();
    RightDoubleClick(PointAt(PLAYER));
    EXPECT_TRUE(IsPanelOpen(CnltPlayerInfo));
    EXPECT_EQ(g_wInspectSlot, FindActorSlot(PLAYER));

    FindActor(PLAYER)->m_bShopOpen = true;
    RightDoubleClick(PointAt(PLAYER));
    EXPECT_EQ(SentRequests(), (Requests{{STALL_VIEW, PLAYER}}));
}

} // namespace
