// The own actor: entering the world, leaving a map and coming back on the next.
#include "app/audio/music.h"
#include "app/flow/flow.h"
#include "app/flow/loading.h"
#include "app/input/text_input.h"
#include "app/world_frame/world_draw.h"
#include "common/own_limits.h"
#include "common/own_values.h"
#include "common/skills.h"
#include "net/batch/dispatcher.h"
#include "net/batch/fields.h"
#include "net/batch/handlers.h"
#include "net/connection.h"
#include "net/login.h"
#include "platform/clock.h"
#include "render/screen_fade.h"
#include "ui/raise_costs.h"
#include "world/actors/animation.h"
#include "world/camera_modes.h"
#include "world/zone/zone.h"

namespace
{

// The largest values that a server may send at an entry, besides the limits of the own values.
constexpr int MAX_SIDE = 3;
constexpr int MAX_BODY = 32; // body and head may be one past their tables, and then draw nothing
constexpr int MAX_HEAD = 100;

Actor g_SavedOwnActor;
u16 g_wSavedOwnId = NO_ID;

// Where the own actor stands, and the points that the server marks in that zone.
struct Place
{
    Vec2 pos;
    u8 zone = 0;
    u8 pointCount = 0;
    decltype(g_aZonePoints) points;
};

struct WorldEntry
{
    u16 id = NO_ID;
    std::string_view name;
    Actor record;
    u8 dead = 0;
    u8 serverValue = 0;
    u8 skillCapacity = 0;
    Stats stats;
    StateValues stateValues{};
    Place place;
};

void ReadZonePoints(ByteReader& body, Place& place)
{
    for (ZonePoint& point : place.points)
    {
        point = {.x = body.U16(), .y = body.U16()};
        body.Skip(8);
    }
}

// Experience, and the money of the character list, beyond their limits count as none: a character at the top level
// may have no next level to count toward, and it enters all the same.
int WithinOrNone(u32 value, int limit)
{
    return AllWithin(limit, {value}) ? static_cast<int>(value) : 0;
}

WorldEntry ReadWorldEntry(ByteReader& body)
{
    WorldEntry entry{.id = body.U16()};
    Actor& own = entry.record;
    own.m_iSide = body.U16();
    entry.name = body.Text(NAME_BYTES);
    entry.dead = body.U8();
    entry.serverValue = body.U8();
    entry.skillCapacity = body.U8();
    body.Skip(1);
    own.m_iExpNext = WithinOrNone(body.U32(), MAX_EXPERIENCE);
    for (int* gauge : {&own.m_iHp, &own.m_iHpMax, &own.m_iMp, &own.m_iMpMax, &own.m_iSt, &own.m_iStMax})
        *gauge = body.U16();
    entry.stats = ReadStats(body);
    own.m_iAttackSpeed = body.U16();
    entry.stateValues = ReadStateValues(body);
    SetAppearance(own, ReadAppearance(body));
    entry.place = {.zone = body.U8(), .pointCount = body.U8()};
    entry.place.pos = ReadGroundPoint(body);
    ReadZonePoints(body, entry.place);
    return entry;
}

bool IsPlausible(const Place& place)
{
    return IsOnOwnMap(place.pos.x, place.pos.y) && place.zone <= MAX_OWN_ZONE &&
           place.pointCount <= place.points.size();
}

bool IsPlausible(const Actor& own)
{
    return AllWithin(MAX_OWN_GAUGE, {own.m_iHp, own.m_iHpMax, own.m_iMp, own.m_iMpMax, own.m_iSt, own.m_iStMax}) &&
           AllWithin(MAX_OWN_ATTACK_SPEED, {own.m_iAttackSpeed}) && own.m_iSide <= MAX_SIDE &&
           own.m_iBody <= MAX_BODY && own.m_iHead <= MAX_HEAD;
}

bool IsPlausible(const WorldEntry& entry)
{
    return entry.id < ACTOR_ID_COUNT && entry.dead <= 1 && entry.serverValue <= MAX_OWN_SERVER_VALUE &&
           entry.skillCapacity <= MAX_SKILL_CAPACITY && AreOwnStatsWithin(entry.stats) &&
           AreStateValuesWithin(entry.stateValues) && IsPlausible(entry.record) && IsPlausible(entry.place);
}

void SetCharacter(Actor& own, const CharacterSlot& character)
{
    own.m_iKind = ACTOR_KIND_PLAYER;
    own.m_szName = character.name;
    own.m_szTitle = character.title;
    own.m_iGender = character.gender;
    own.m_iRace = character.race;
    own.m_iJob = character.job;
    own.m_iLevel = character.level;
    own.m_iExp = WithinOrNone(character.experience, MAX_EXPERIENCE);
}

void SetOwnValues(const WorldEntry& entry, const CharacterSlot& character)
{
    g_iOwnServerValue = entry.serverValue;
    g_nSkillCapacity = entry.skillCapacity;
    g_nSkillCapacityUsed = 0;
    SetOwnStats(entry.stats);
    SetOwnStateValues(entry.stateValues);
    g_iMoney = WithinOrNone(character.money, MAX_MONEY);
    g_iStatPoints = character.statPoints;
    g_iSkillPoints = character.skillPoints;
}

// Null, and no own id, when the table is full.
Actor* TakeOwnSlot(u16 id, const Actor& record)
{
    Actor* own = TakeActorSlot(id, record);
    g_wOwnId = own ? id : NO_ID;
    if (own)
        g_wOwnSlot = SlotOf(*own);
    return own;
}

void Arrive(Actor& own, const Place& place)
{
    own.m_bMarkedByMe = true;
    own.m_iZone = place.zone;
    own.m_vPos = {place.pos.x, place.pos.y, 0};
    StopMove(own);
    PutOnGround(own);
    LoadPlayerSprites(own);
    UpdateAttackSpeedFactor(own);

    g_aZonePoints = place.points;
    g_nMiniMapPoints = place.pointCount;

    g_fHpPercent = g_fHpPercentTrail = GaugePercent(own.m_iHp, own.m_iHpMax);
    g_fMpPercent = g_fMpPercentTrail = GaugePercent(own.m_iMp, own.m_iMpMax);
    g_fStPercent = g_fStPercentTrail = GaugePercent(own.m_iSt, own.m_iStMax);
    g_fExpPercent = GaugePercent(own.m_iExp, own.m_iExpNext);
    UpdateRaiseableStats();
}

bool IsWaitingForWorld()
{
    return g_iClientScreen == SCREEN_WORLD_LOAD_WAIT || g_iClientScreen == SCREEN_WORLD_RELOAD_WAIT;
}

bool RefuseWorldEntry()
{
    g_wOwnId = NO_ID;
    CloseGameConnection();
    return false;
}

} // namespace

bool OnEnterWorld(ByteReader& body)
{
    if (!IsWaitingForWorld())
    {
        CloseGameConnection();
        return false;
    }

    WorldEntry entry = ReadWorldEntry(body);
    const CharacterSlot& character = ChosenCharacter();
    if (body.Ok() && character.name != entry.name)
        return false;
    if (!body.Ok() || !IsPlausible(entry))
        return RefuseWorldEntry();

    entry.record.m_bDead = entry.dead != 0;
    SetCharacter(entry.record, character);
    if (Actor* own = TakeOwnSlot(entry.id, entry.record))
    {
        SetOwnValues(entry, character);
        // The title line starts from the title; after a map change it holds on to what the player may be typing.
        SetTextInput(TEXT_INPUT_STATE_FIELD, own->m_szTitle);
        Arrive(*own, entry.place);
        LowerCameraOnto(own->m_vPos);
        OnWorldPartReceived(WORLD_PART_OWN_ACTOR);
    }
    return true;
}

bool OnReenterWorld(ByteReader& body)
{
    if (!IsWaitingForWorld() && g_iClientScreen != SCREEN_WORLD_RELOAD)
        return false;

    const u16 id = body.U16();
    const u16 hp = body.U16();
    Place place{.pos = ReadGroundPoint(body)};
    const u16 dead = body.U16();
    place.zone = body.U8();
    place.pointCount = body.U8();
    ReadZonePoints(body, place);
    if (!body.Ok() || id == NO_ID || id != g_wSavedOwnId || hp > MAX_OWN_GAUGE || dead > 1 || !IsPlausible(place))
    {
        RestartWorldData();
        return false;
    }

    if (Actor* own = TakeOwnSlot(id, g_SavedOwnActor))
    {
        own->m_iModel = 0;
        own->m_iHp = hp;
        own->m_bDead = dead != 0;
        own->m_iAction = dead ? ACTION_DIE : ACTION_STAND; // an old death: no sound
        RestartAction(*own);
        Arrive(*own, place);
        PlaceCameraAt(own->m_vPos);
        OnWorldReentered();
    }
    return true;
}

bool OnChangeMap(ByteReader& body)
{
    const u32 zone = body.U32();
    if (!body.Ok() || zone >= ZONE_NUMBER_COUNT)
        return false;
    // A logout or a quit that the player has asked for goes ahead: the next zone is no longer theirs to enter.
    if (g_iClientScreen != SCREEN_IN_WORLD && g_iClientPhase != PHASE_ENTER_WORLD)
        return true;

    RenderWorldFrame();
    g_pScreenFade->Capture();
    g_iZone = static_cast<int>(zone);

    // When one map change follows another there is no own actor, and the one parked before is the one to come back.
    if (const Actor* own = FindActor(g_wOwnId))
    {
        g_SavedOwnActor = *own;
        g_wSavedOwnId = g_wOwnId;
        // Its target and its ground point are the zone's that is left, and so are the blows on their way to it.
        EndCast(g_SavedOwnActor);
        g_SavedOwnActor.m_aEvents = {};
        g_SavedOwnActor.m_iFlashFrames = 0;
    }
    g_wOwnId = NO_ID;
    g_wOwnSlot = NO_SLOT;

    StopMusic();
    g_dwLogoutLockMs = NowMs();
    GoToScreen(PHASE_ENTER_WORLD, SCREEN_WORLD_RELOAD);
    g_fLoadProgress = g_fLoadProgressTarget = 0;
    g_aiWorldPartState.fill(PART_IDLE);
    g_dwLastSendTime = g_dwFrameTime;
    return true;
}

void ForgetParkedActor()
{
    g_wSavedOwnId = NO_ID;
}
