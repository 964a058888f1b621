/*
 * Drives the client with server messages and window messages, and measures a frame as the
 * difference between two sets of readings. Set changes the map, sends the arrivals, opens the
 * panels and plays settling frames, after which CheckInView throws if the scene is not complete.
 * PlayFrame raises m_frame, and that number together with the actors' ids decides who walks, who
 * casts and where effects appear, so no schedule has to be stored.
 */
#include "bench/stage.h"

#include "app/flow/flow.h"
#include "app/startup.h"
#include "app/world_frame/world_draw.h"
#include "bench/errands.h"
#include "bench/meters.h"
#include "common/random.h"
#include "platform/clock.h"
#include "render/damage_numbers.h"
#include "render/draw_lists.h"
#include "render/particle_system.h"
#include "render/render_device.h"
#include "sample/content/zones.h"
#include "ui/panel_manager.h"
#include "world/actors/actor.h"
#include "world/effects/particle_presets.h"

#include <algorithm>
#include <cmath>

using namespace sample;

namespace
{

constexpr Spot CENTRE{VILLAGE_ZONE.x, VILLAGE_ZONE.y};
// More than two walk periods of 60 frames, so each actor has been sent walking at least twice
// before the scene is checked.
constexpr int SETTLING_FRAMES = 130;

// A walk outlasts the wait for the next one, so nobody ever stands.
constexpr int FRAMES_PER_WALK = 60;
constexpr int WALK_TENTHS = 12;
constexpr Spot STRIDE{2, 1};

// Enough to keep the pool full, yet so few that the numbers are of all ages.
constexpr int NUMBERS_PER_FRAME = 2;

constexpr int FRAMES_PER_SKILL = 10;
constexpr std::array AREA_SKILLS{42, 47, 57, 45, 52, 60};

// The order matters, as a scene opens the first so many: two when calm, all six in the crowd.
constexpr std::array PANELS{CnltState, CnltItem, CnltEQ, CnltShortCut, CnltPartyInfo, CnltSkill};

// A text that finds the cache full is not drawn. Names repeat, so that every tag is.
constexpr std::array<std::string_view, 4> NAMES{"Mira", "Grusk", "阿明", "Wanderer"};
constexpr int KINDS_OF_ITEMS = 4;

// Chosen by the remainder of the id. Seven figures and four names make a pair repeat only after 28
// ids.
constexpr Figure FIGURES[] = {
    {.gender = 2, .job = 2, .look = {.head = 10, .variant = 1, .body = 8, .weapon = BOW}},
    {.race = 4, .job = 3, .look = {.head = 80, .body = 20, .helmet = 1, .weapon = AXE}},
    {.model = GREEN_SLIME, .race = 5},
    {.race = 2, .job = 6, .look = {.head = 40, .body = 19, .helmet = 2, .weapon = SWORD}},
    {.gender = 2, .race = 3, .job = 4, .look = {.head = 12, .variant = 3, .body = 13}},
    {.model = GOBLIN_THROWER, .race = 7},
    {.job = 1, .look = {.head = 1, .body = 2, .helmet = 3, .weapon = GREATSWORD}},
};

// Any run of numbers is spread evenly over the ground in view, which widens away from the eye.
Spot ScatteredSpot(int number)
{
    // Keeping the fraction of a multiple gives a value from 0 up to 1. Number 1 has 0.755 and
    // 0.570, so across is 0.51, the half width is 22.7 and the spot lies (11, 8) from the centre.
    const double across = std::fmod(number * 0.7548776662, 1) * 2 - 1;
    const double away = std::fmod(number * 0.5698402910, 1);
    return CENTRE + Spot{static_cast<int>(across * (17 + 10 * away)), static_cast<int>(-17 + 45 * away)};
}

Spot HomeOfActor(int id)
{
    return id == OWN_ID ? CENTRE : ScatteredSpot(id);
}

Bytes ActorAppears(int id)
{
    Figure figure = FIGURES[id % std::size(FIGURES)];
    figure.id = id;
    figure.name = NAMES[id % NAMES.size()];
    figure.at = HomeOfActor(id);
    // A figure with a model is announced as a monster, one without as a player.
    return figure.model != 0 ? MonsterAppears(figure) : PlayerAppears(figure);
}

Bytes Belongings()
{
    std::vector<Stack> bag;
    for (const Item& item : ITEMS)
        bag.push_back({item.id, 1});
    // Brings the bag to exactly 30 entries, padding it with empty stacks.
    bag.resize(30);
    return Join({Inventory(bag), SkillList({SKILLS.begin(), SKILLS.end()}, 3),
                 Equipment({{}, {CLOAK, 1}, {ARMOUR, 1}, {}, {}, {BOOTS, 1}, {}, {}, {SWORD, 1}, {}})});
}

template <typename Record>
int FreeIn(std::span<const Record> pool)
{
    return static_cast<int>(std::ranges::count(pool, false, &Record::m_bInUse));
}

void Expect(const char* what, long found, long wanted)
{
    if (found != wanted)
        throw std::runtime_error(std::to_string(found) + " " + what + " in place of " + std::to_string(wanted));
}

} // namespace

Stage::Stage()
{
    m_client.GoToWorld();
    m_client.Receive(Belongings());
    // Otherwise waiting for the display would be counted as part of a frame.
    g_pDevice->SetVerticalSync(false);
}

void Stage::UseFullSizeZone()
{
    if (!m_fullSize)
        MakeVillageFullSize();
    // Set only after the generator has succeeded, so a call that threw can be repeated.
    m_fullSize = true;
}

double Stage::ChangeMapMs()
{
    const double start = WallMs();
    m_client.Receive(ChangeMap(VILLAGE_ZONE.number));
    if (m_client.RunUntilScreen(SCREEN_IN_WORLD) <= 0)
        throw std::runtime_error("the map did not change");
    m_client.RunFrames();
    g_pDevice->Finish();
    return WallMs() - start;
}

void Stage::Set(const Scene& scene)
{
    ChangeMapMs();
    m_scene = scene;
    // The frame number and the seed start from fixed values, so a scene does not depend on the
    // cases that ran before it.
    m_frame = 0;
    InitR250(1);
    g_iFadeLevel = 0;
    m_client.Receive(Arrivals());
    g_iNameTagMode = NAME_TAGS_ALL;
    // An earlier scene may have left more panels open, and CheckInView wants the exact number.
    for (const PanelId panel : PANELS)
        ClosePanel(panel);
    for (const PanelId panel : std::span(PANELS).first(scene.panels))
        OpenPanel(panel);
    g_aPanelState[CnltSkill].m_iY = 130;
    m_client.MoveMouse({380, 250});

    while (m_frame < SETTLING_FRAMES)
        PlayFrame();
    CheckInView();
}

FrameCost Stage::PlayFrame()
{
    m_client.Sent();
    // Building and sending the messages and waiting for them come before the first reading, so
    // neither their time nor their allocations are charged to the frame.
    m_client.server.Client()->Send(Batch(Doings()));
    SleepMs(TestClient::FRAME_MS);
    ++m_frame;

    // These are running totals, which only mean something as differences. The effects are a
    // momentary count instead and are read once, at the end.
    const auto totals = []
    {
        const DrawStatistics& statistics = g_pDevice->Statistics();
        return FrameCost{WallMs(),
                         ThreadCpuMs(),
                         ProcessCpuMs(),
                         static_cast<double>(AllocationCount()),
                         static_cast<double>(statistics.draws),
                         static_cast<double>(statistics.quads)};
    };
    const FrameCost before = totals();
    PumpMessages();
    // Topping up the pools lies between the two readings, so its cost belongs to the frame.
    if (m_scene.fighting)
        FillPools();
    PostWindowMessage({.type = MessageType::Frame});
    PumpMessages();
    // Without this wait, drawing still under way would spill into the next frame's figures.
    g_pDevice->Finish();
    const FrameCost after = totals();

    return {after.wallMs - before.wallMs,
            after.mainThreadMs - before.mainThreadMs,
            after.allThreadsMs - before.allThreadsMs,
            after.allocations - before.allocations,
            after.draws - before.draws,
            after.quads - before.quads,
            static_cast<double>(g_aEffectDrawList.Count())};
}

Bytes Stage::Arrivals() const
{
    Bytes messages;
    // The own character counts towards the scene's actors but is not announced, so the loop starts
    // one past it.
    for (int id = OWN_ID + 1; id <= m_scene.actors; ++id)
        messages.Append(ActorAppears(id));
    // Item numbers are shifted past the largest crowd: item 1 takes spot 400, which no actor uses.
    // The kinds run over four consecutive ids from HERB.
    for (int id = 1; id <= m_scene.items; ++id)
        messages.Append(ItemAppears(id, {HERB + id % KINDS_OF_ITEMS, 1}, ScatteredSpot(CROWD.actors + id), false));
    return messages;
}

Bytes Stage::Doings() const
{
    Bytes messages;
    for (int id = OWN_ID; id <= m_scene.actors; ++id)
    {
        // Adding the id staggers the walks over the period. Actor 5 sets out at frames 55, 115 and
        // 175, where the time is 60, 120 and 180: to the stride, back home, and to the stride
        // again.
        const int time = m_frame + id;
        if (time % FRAMES_PER_WALK == 0)
            messages.Append(Walks(id, HomeOfActor(id) + (time / FRAMES_PER_WALK % 2 ? STRIDE : Spot{}), WALK_TENTHS));
    }
    // One cast every ten frames, by the next actor with the next skill. Frame 30 is cast 3, so the
    // caster is OWN_ID + 3 and the skill is 45.
    if (const int cast = m_frame / FRAMES_PER_SKILL; m_scene.fighting && m_frame % FRAMES_PER_SKILL == 0)
    {
        const int caster = OWN_ID + cast % m_scene.actors;
        messages.Append(SkillResult(caster, AREA_SKILLS[cast % AREA_SKILLS.size()], 5, HomeOfActor(caster), 6, {}));
    }
    return messages;
}

// Not by hits from the server, which would stop the walkers.
void Stage::FillPools() const
{
    // The remainder stays within the scene's actors, all of whom must have arrived before this is
    // called.
    const auto someone = [&](int turn) -> Actor& { return *FindActor(OWN_ID + (7 * m_frame + turn) % m_scene.actors); };
    // At most two a call, and no more than there are free records.
    for (int turn = std::min(FreeIn(g_pDamageNumbers->Numbers()), NUMBERS_PER_FRAME); turn > 0; --turn)
        SpawnDamageNumber(&someone(turn).m_vHeadAnchor, static_cast<u16>(100 + turn));

    constexpr std::array BURSTS{SpawnBlueGlow, SpawnPaleSparks, SpawnFlameBurst};
    for (int turn = FreeIn(g_pParticleSystem->Particles()); turn > 0; --turn)
        BURSTS[(m_frame + turn) % BURSTS.size()](someone(turn).m_vCentre, 1);
}

void Stage::CheckInView() const
{
    const auto walks = [](const DrawSortEntry& entry) { return g_pActorTable[entry.index].m_iAction == ACTION_WALK; };
    // Counts only actors that are both in the draw list and walking, so one who stands or is out
    // of view makes the check fail.
    Expect("walking actors", std::ranges::count_if(g_aActorDrawList, walks), m_scene.actors);
    Expect("items", g_aGroundItemDrawList.Count(), m_scene.items);
    Expect("panels", std::ssize(PanelStack()), m_scene.panels);
    if (!m_scene.fighting)
        return;

    // The last frame may have freed some records. As a call adds two numbers at most, the check
    // also proves that no more than two had run out.
    FillPools();
    Expect("free numbers", FreeIn(g_pDamageNumbers->Numbers()), 0);
    Expect("free particles", FreeIn(g_pParticleSystem->Particles()), 0);
}
