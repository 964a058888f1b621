// The table of every player, NPC and monster in view. A slot is free, live (found by its server id) or fading (an
// actor that left, or an afterimage: only drawn until it has vanished).
#pragma once

#include "common/fixed_text.h"
#include "common/lookup.h"
#include "platform/vertices.h"
#include "world/picking.h"

#include <span>

enum ActorKind
{
    ACTOR_KIND_NONE = 0,
    ACTOR_KIND_PLAYER = 1,
    ACTOR_KIND_NPC = 2,
    ACTOR_KIND_MONSTER = 3,
};

// An action is kept as an int: the server may name any, and the last two are bases to which a player adds its weapon.
enum : int
{
    ACTION_STAND = 0,
    ACTION_WALK = 1,
    ACTION_SHOP = 2,
    ACTION_HURT = 3,
    ACTION_DIE = 4,
    ACTION_CAST = 5,
    ACTION_SKILL = 6,
    ACTION_RANGED = 7,
    ACTION_STANCE = 10,
    ACTION_ATTACK = 20,
    ACTION_COUNT = 30,
};

enum : int
{
    WEAPON_NONE,
    WEAPON_DAGGER,
    WEAPON_SWORD,
    WEAPON_TWO_HANDED_SWORD,
    WEAPON_AXE,
    WEAPON_HAMMER,
    WEAPON_WAND,
    WEAPON_BOW,
    WEAPON_MACHINE_SWORD,
    WEAPON_MACHINE_BOW,
    WEAPON_COUNT,
};

enum : u16
{
    ACTOR_STATUS_FLICKER = 0x0008,
    ACTOR_STATUS_AURA = 0x0010,
    ACTOR_STATUS_HURT_MASK = 0x001C,
    ACTOR_STATUS_UNPICKABLE_MASK = 0x0600,
    ACTOR_STATUS_MUTED = 0x4000,
};

enum : u16
{
    ACTOR_FX_SPARKS = 0x0001,
    ACTOR_FX_AFTERIMAGE = 0x0002,
    ACTOR_FX_SHOP = 0x0010,
};

// What one layer of a player's figure shows.
enum LayerSource : u8
{
    LAYER_NONE,
    LAYER_BODY,
    LAYER_HEAD,
    LAYER_HEAD_EXTRA,
    LAYER_WEAPON,
    LAYER_HELMET,
    LAYER_GAP, // draws nothing, but keeps its step of depth
};

constexpr int ACTOR_SLOT_COUNT = 400;
constexpr int ACTOR_ID_COUNT = 4800;
constexpr int ACTOR_LAYER_COUNT = 8;
constexpr int EMOTION_PART_COUNT = 4;
constexpr int SPEECH_LINE_BYTES = 30;
constexpr int MAX_SPEECH_LINES = 10;

// A guild or group id of this or more means none.
constexpr u32 NO_GUILD = 1'000'000;

using LayerOrder = std::array<LayerSource, 7>;

enum AttackKind : u16
{
    ATTACK_PLAIN,
    ATTACK_SCATTERING,
    ATTACK_FOLLOW_UP, // a second hit of the swing that is under way
};

// A hit that is on its way to the actor that holds the entry.
struct ActorEvent
{
    int m_iDelay = 0; // ticks; 0 marks a free entry
    AttackKind m_wAttackKind = ATTACK_PLAIN;
    u16 m_wReaction = 0;
    u16 m_wParticles = 0;
    u16 m_wValue = 0;
};

// Models, appearance, action and emotion hold whatever the server sent: look them up through EntryAt.
struct Actor
{
    bool m_bInUse = false;
    bool m_bLive = false;
    bool m_bHeightDirty = false; // the next update puts the actor on the ground
    bool m_bShopOpen = false;
    bool m_bMarkedByMe = false; // shows the HP bar
    bool m_bDead = false;

    int m_iId = 0;
    ActorKind m_iKind = ACTOR_KIND_NONE;
    int m_iModel = 0; // monster row or NPC type
    int m_iGender = 0;
    int m_iRace = 0;
    int m_iJob = 0;
    int m_iLevel = 0;
    int m_iExp = 0;
    int m_iExpNext = 0;
    int m_iSide = 0;
    int m_iZone = 0;
    u32 m_iGuildId = 0;
    u32 m_iGroupId = 0;
    FixedText<16> m_szName;
    FixedText<16> m_szTitle;
    FixedText<24> m_szGuildName;
    FixedText<24> m_szGroupName;

    int m_iHead = 0;
    int m_iHeadVariant = 0;
    int m_iBody = 0;
    int m_iHelmet = 0;
    int m_iWeapon = WEAPON_NONE;

    int m_iHp = 0;
    int m_iHpMax = 0;
    int m_iMp = 0;
    int m_iMpMax = 0;
    int m_iSt = 0;
    int m_iStMax = 0;
    int m_iAttackSpeed = 0; // one attack every 100 / speed seconds
    u16 m_wStatus = 0;
    u16 m_wEffects = 0;

    Vec3 m_vPos;
    Vec3 m_vRenderPos;    // m_vPos as of the last time the actor was put on the ground
    float m_fHeading = 0; // radians from +x toward +y
    int m_iDir8 = 0;      // the heading as the camera sees it, in 8 sectors and in 4
    int m_iDir4 = 0;

    // Durations count in the units of TIME_UNITS_PER_MS; the start and last times are readings of NowMs.
    Vec2 m_afMoveTarget;
    Vec2 m_afMoveStep;
    float m_fMoveTime = 0; // 0 at rest
    u32 m_fMoveStartTime = 0;
    u32 m_fMoveLastTime = 0;

    float m_fCastTotal = 0;
    float m_fCastElapsed = 0; // above 0 while casting
    u32 m_fCastLastTime = 0;
    PickKind m_iCastKind = PICK_NONE;
    int m_iCastTarget = 0; // a slot; 0 and NO_SLOT both mean none
    int m_iCastColour = 0;
    Vec3 m_vCastPoint;
    float m_fCastRadius = 0;
    u32 m_dwCastOverMs = 0; // when the cast ran its time out and its result had not yet come; 0 otherwise

    int m_iAction = ACTION_STAND;
    float m_fActionTicks = 0;
    float m_fAttackSpeedFactor = 0;
    std::array<int, ACTOR_LAYER_COUNT> m_afLayerFrame{};
    std::array<float, ACTOR_LAYER_COUNT> m_afLayerTicks{};
    std::array<ActorEvent, 12> m_aEvents{};

    int m_iEmotion = 0; // from 1; 0 for none
    std::array<int, EMOTION_PART_COUNT> m_aiEmotionFrame{};
    std::array<int, EMOTION_PART_COUNT> m_aiEmotionTicks{};

    int m_iSpeechFrames = 0;
    int m_nSpeechLines = 0;
    FixedText<256> m_szSpeech;

    int m_iGroundShade = 0; // 0 (bright) to 765 (dark)
    int m_iFlashFrames = 0;
    float m_fBrightness = 0;
    float m_fAlpha = 0;
    u32 m_dwShadowColour = 0; // the figure's tint in its last live frame

    // The figure as BuildActorSprites left it, in world space.
    Vec3 m_vCentre;
    Vec3 m_vHeadAnchor;
    Vec3 m_vFootAnchor;
    int m_iMainLayer = 0;
    LayerOrder m_aiLayerOrder{};
    bool m_bAuraVisible = false;
    std::array<bool, ACTOR_LAYER_COUNT> m_abPartVisible{};
    std::array<bool, ACTOR_LAYER_COUNT> m_abPartAdditive{};
    std::array<bool, EMOTION_PART_COUNT> m_abEmotionVisible{};
    std::array<SpriteQuad, ACTOR_LAYER_COUNT> m_aPartQuads{};
    std::array<SpriteQuad, EMOTION_PART_COUNT> m_aEmotionQuads{};
    SpriteQuad m_aShadowQuad{};
    SpriteQuad m_aAuraQuad{};
};

// Slot 0 is never used.
extern std::array<Actor, ACTOR_SLOT_COUNT> g_pActorTable;
extern std::array<u16, ACTOR_ID_COUNT> g_pActorIdMap;

inline u16 g_wOwnId = NO_ID;
inline u16 g_wOwnSlot = NO_SLOT;

// The own actor's heading as of the last update.
inline float g_fOwnHeading = 0;

// Every slot that can hold a record, in use or not.
inline std::span<Actor> ActorSlots()
{
    return std::span(g_pActorTable).subspan(1);
}

inline Vec2 GroundPos(const Actor& actor)
{
    return {actor.m_vPos.x, actor.m_vPos.y};
}

// Frees every slot, forgets the own actor and empties the actors' draw list and the cast markers.
void ClearActors();

// Frees the slot. Damage numbers and particles that followed the actor stay where they were, and nothing that was
// aimed at the slot (a cast, a projectile, a skill effect) finds whoever takes it next.
void FreeActor(Actor& actor);

// Null unless the slot is in use; the record may be a fading one.
Actor* ActorAt(int slot);

// The live actor with that server id: null, or NO_SLOT, when there is none.
Actor* FindActor(int id);
u16 FindActorSlot(int id);

// Null when there is none.
Actor* OwnActor();

// For a record of the table.
u16 SlotOf(const Actor& actor);
bool IsOwnActor(const Actor& actor);

// Makes the id live with a copy of the record, in the slot it already has or else the first free one: at full
// brightness, its quads prepared, to be put on the ground by the next update. Null, with nothing changed, when the
// id lies outside the map or the table is full.
Actor* TakeActorSlot(int id, const Actor& record = {});

// The actor has left: its id no longer resolves, and the figure fades out before the slot becomes free.
void RetireActor(Actor& actor);

// Leaves an afterimage of the actor in a free slot, if there is one.
void CloneActor(const Actor& actor);

// Walks from m_vPos to the target in that time. With a duration of 0 the actor stays where it is.
void StartMove(Actor& actor, Vec2 target, float duration);
void StopMove(Actor& actor);

void TurnToward(Actor& actor, const Vec3& point);

// Sets the height, the shade and m_vRenderPos from the terrain. Without ground below, the height is 0.
void PutOnGround(Actor& actor);

// Starts the cast's clock only; its kind, target, colour and action are the caller's to set.
void StartCast(Actor& actor, float elapsed, float total);
void EndCast(Actor& actor);

// Shows the bubble from its first frame; 0 removes it.
void StartEmotion(Actor& actor, int emotion);

// Dropped when the target has no free entry. A delay below 1 counts as 1.
void ScheduleHit(Actor& target, const ActorEvent& hit);
