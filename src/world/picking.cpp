/*
 * Finds what the cursor points at by casting a ray from the camera through it and testing the
 * quads of actors and ground items, then the terrain. PickUnderCursor clears the old pick and then
 * takes one of two paths: a waiting skill or item accepts only fitting targets, while the plain
 * path tries ground items, then actors, then the ground cell. Both paths share one ray, which
 * remembers its nearest hit, so the order of the tests matters. An actor whose mark lies under the
 * cursor overrides the ray's result. The outcome is left in the global pick variables, with the
 * ground cell kept apart from the picked kind.
 */
#include "world/picking.h"

#include "app/world_frame/world_draw.h"
#include "common/party.h"
#include "common/skills.h"
#include "render/camera.h"
#include "render/draw_lists.h"
#include "render/render_states.h"
#include "ui/drag_drop.h"
#include "ui/mouse.h"
#include "ui/targeting.h"
#include "world/actors/actor.h"
#include "world/actors/sprite_element.h"
#include "world/camera_modes.h"
#include "world/ground_items.h"
#include "world/zone/terrain.h"
#include "world/zone/zone.h"

SpriteQuad g_aGroundCursorQuad = []
{
    SpriteQuad quad;
    SetQuadColour(quad, OPAQUE_WHITE);
    SetQuadUv(quad, {34 / 255.0f, 66 / 255.0f, 65 / 255.0f, 97 / 255.0f});
    return quad;
}();

namespace
{

// The two skills that may be aimed at the dead.
constexpr int SKILL_ON_DEAD_MONSTER = 38;
constexpr int SKILL_ON_DEAD_PLAYER = 63;

constexpr float NO_HIT = 9999;
// Rejects triangles that the ray meets nearly edge-on, where the division would blow up, and those
// seen from behind, whose determinant is negative.
constexpr float MIN_DETERMINANT = 0.0001f;

// Both limits are exclusive and count multiples of the ray's direction, which is not normalised.
constexpr float NEAREST_GROUND = -300;
constexpr float FARTHEST_GROUND = 500;
constexpr float DEEPEST_CORNER_DROP = 1000;
constexpr float GROUND_CURSOR_LIFT = 0.1f;

// The ray through the cursor, and the nearest thing that it has met so far.
class CursorRay
{
public:
    CursorRay()
    {
        // Maps the cursor to -1 at the left edge and +1 at the right, column PICTURE_WIDTH - 1.
        // Rows count downwards, so the next line flips the sign. Dividing by the projection's
        // scale turns both into slopes at a depth of one.
        const float right = (2.0f * static_cast<float>(g_iCursorX) / (PICTURE_WIDTH - 1) - 1) / g_matProjection.m[0][0];
        const float up = (1 - 2.0f * static_cast<float>(g_iCursorY) / (PICTURE_HEIGHT - 1)) / g_matProjection.m[1][1];
        const Mat4& toWorld = g_mInverseView;
        // The last row of the inverse view is the camera's position. The view looks along its
        // negative third axis, hence the minus below.
        m_origin = toWorld.Row(3);
        m_direction = toWorld.Row(0) * right + toWorld.Row(1) * up - toWorld.Row(2);
    }

    // A hit becomes the one to beat.
    bool HitsNearer(const SpriteQuad& quad)
    {
        // The corners form a strip, so the two triangles share the edge between corners 1 and 2.
        // The second is tested only when the first is missed.
        return HitsNearer(quad[0].pos, quad[1].pos, quad[2].pos) || HitsNearer(quad[2].pos, quad[1].pos, quad[3].pos);
    }

    std::optional<Vec3> GroundPoint() const
    {
        const float distance = g_pTerrain->GetRayDistance(m_origin, m_direction);
        if (distance > NEAREST_GROUND && distance < FARTHEST_GROUND)
            return m_origin + m_direction * distance;
        return std::nullopt;
    }

private:
    // The Moller-Trumbore test, without the edges, of the triangle's upper side.
    bool HitsNearer(const Vec3& a, const Vec3& b, const Vec3& c)
    {
        // Swaps b and c when the normal points down, so that the winding of a quad's corners does
        // not decide whether it can be hit.
        const bool facesUp = Cross(b - a, c - b).z >= 0;
        const Vec3 edge1 = (facesUp ? b : c) - a;
        const Vec3 edge2 = (facesUp ? c : b) - a;
        const Vec3 pvec = Cross(m_direction, edge2);
        const float determinant = Dot(edge1, pvec);
        // u and v stay multiplied by the determinant, which saves a division on a miss. With a
        // determinant of 4, u = 1 and v = 2 lie inside, as 3 < 4, but v = 3 lies on the edge and
        // misses.
        const float u = Dot(m_origin - a, pvec);
        // Written as a negated condition so that a NaN, which fails each comparison, counts as a
        // miss.
        if (!(determinant >= MIN_DETERMINANT && u > 0 && u < determinant))
            return false;

        const Vec3 qvec = Cross(m_origin - a, edge1);
        const float v = Dot(m_direction, qvec);
        const float distance = Dot(edge2, qvec) / determinant;
        // A hit at exactly the nearest distance does not win, so of two equal ones the first
        // tested stays.
        if (!(v > 0 && u + v < determinant && distance > 0 && distance < m_nearest))
            return false;
        m_nearest = distance;
        return true;
    }

    Vec3 m_origin;
    Vec3 m_direction;
    float m_nearest = NO_HIT;
};

void SetPick(PickKind kind, int index, int id)
{
    g_iPickKind = kind;
    g_iPickIndex = index;
    g_iPickId = id;
}

bool IsPickable(const Actor& actor)
{
    return actor.m_bLive && !(actor.m_wStatus & ACTOR_STATUS_UNPICKABLE_MASK);
}

bool IsWaitingSkill(int skill)
{
    return g_byTargetingMode == TARGETING_SKILL && g_wTargetingSkillId == skill;
}

// PICK_NONE for an actor that the waiting skill or item does not accept.
PickKind TargetKindOf(const Actor& actor)
{
    const bool monster = actor.m_iKind == ACTOR_KIND_MONSTER;
    // Whatever is neither a monster nor the own actor counts as a player here, NPCs too. Outside a
    // party battle the last branch below refuses those NPCs; in one, the kind is returned
    // unchecked.
    const PickKind kind = monster ? PICK_MONSTER : IsOwnActor(actor) ? PICK_SELF : PICK_PLAYER;
    if (InPartyBattle())
        return kind;

    // For a living monster a waiting item is enough; the own actor and players are judged by the
    // skill's flags alone. The dead pass only with the one skill meant for their kind.
    bool accepted = false;
    if (monster)
        accepted = (g_byTargetingMode == TARGETING_ITEM || WaitingSkillHas(SKILL_FLAG_TARGET_MONSTER)) &&
                   (!actor.m_bDead || IsWaitingSkill(SKILL_ON_DEAD_MONSTER));
    else if (kind == PICK_SELF)
        accepted = WaitingSkillHas(SKILL_FLAG_TARGET_SELF) && !actor.m_bDead;
    else if (actor.m_iKind == ACTOR_KIND_PLAYER)
        accepted =
            WaitingSkillHas(SKILL_FLAG_TARGET_PLAYER) && (!actor.m_bDead || IsWaitingSkill(SKILL_ON_DEAD_PLAYER));
    return accepted ? kind : PICK_NONE;
}

void PickTargetActor(CursorRay& ray)
{
    // Either of the two skills lets all the dead into the ray test; TargetKindOf then sorts out
    // which kind of dead the skill accepts.
    const bool deadCount = IsWaitingSkill(SKILL_ON_DEAD_MONSTER) || IsWaitingSkill(SKILL_ON_DEAD_PLAYER);
    for (const DrawSortEntry& entry : g_aActorDrawList)
    {
        const Actor& actor = g_pActorTable[entry.index];
        // The ray test must come last because a hit changes the ray: an actor that cannot be
        // picked would otherwise hide those behind it. One that TargetKindOf refuses does so, as
        // its hit already counts.
        if (!IsPickable(actor) || (actor.m_bDead && !deadCount) ||
            !ray.HitsNearer(actor.m_aPartQuads[actor.m_iMainLayer]))
            continue;
        if (const PickKind kind = TargetKindOf(actor); kind != PICK_NONE)
            SetPick(kind, entry.index, actor.m_iId);
    }
}

// Each hit is nearer than the one before, so overwriting the pick leaves the nearest. The result
// reads the global kind and so relies on ClearPick having run.
bool PickGroundItem(CursorRay& ray)
{
    for (const DrawSortEntry& entry : g_aGroundItemDrawList)
        if (const GroundItem& item = g_pGroundItemTable[entry.index]; ray.HitsNearer(item.m_aQuad))
            SetPick(PICK_GROUND_ITEM, entry.index, item.m_wId);
    return g_iPickKind != PICK_NONE;
}

PickKind PickKindOf(ActorKind kind)
{
    return kind == ACTOR_KIND_MONSTER ? PICK_MONSTER : kind == ACTOR_KIND_NPC ? PICK_NPC : PICK_PLAYER;
}

// Called only when no ground item was hit, so the ray still has its full reach. An item under the
// cursor thus wins even over an actor in front of it.
bool PickOtherActor(CursorRay& ray)
{
    for (const DrawSortEntry& entry : g_aActorDrawList)
    {
        const Actor& actor = g_pActorTable[entry.index];
        if (IsPickable(actor) && !actor.m_bDead && entry.index != g_wOwnSlot &&
            ray.HitsNearer(actor.m_aPartQuads[actor.m_iMainLayer]))
            SetPick(PickKindOf(actor.m_iKind), entry.index, actor.m_iId);
    }
    return g_iPickKind != PICK_NONE;
}

// False when a corner of the cell has no floor under it.
bool DrapeGroundCursor()
{
    // Works on a copy, so a failure halfway leaves the shown cursor whole.
    SpriteQuad quad = g_aGroundCursorQuad;
    PlaceFlatQuad(quad, {g_fPickCellX, g_fPickCellY, GROUND_PROBE_HEIGHT}, 0.5f);
    for (SpriteVertex& corner : quad)
    {
        const float drop = g_pTerrain->GetDropDistance(corner.pos);
        if (drop >= DEEPEST_CORNER_DROP)
            return false;
        // The corner starts at the probe height and comes down to just above the floor: a drop of
        // 12 lowers it by 11.9. Each corner does this alone, so the quad follows a slope.
        corner.pos.z += GROUND_CURSOR_LIFT - drop;
    }
    g_aGroundCursorQuad = quad;
    return true;
}

bool PickGroundCell(const CursorRay& ray)
{
    const auto point = ray.GroundPoint();
    if (!point)
        return false;
    // Cells are centred on whole units, so 57.6 becomes 58. The cell is stored before the walkable
    // test, because DrapeGroundCursor reads it; its values mean something only while
    // g_bGroundPicked is true.
    g_fPickCellX = std::round(point->x);
    g_fPickCellY = std::round(point->y);
    g_bGroundPicked = IsCellWalkable(Truncate(g_fPickCellX), Truncate(g_fPickCellY)) && DrapeGroundCursor();
    return g_bGroundPicked;
}

void PickNothing()
{
    g_iPickKind = PICK_NONE;
    g_iPickIndex = NO_PICK;
}

// What is drawn over the figures and the dropped items: the press there is on the actor whose bar or sign it is, or on
// nothing when that actor may not be picked.
void PickMarkedActor(const Actor& actor)
{
    // PickGroundCell may have just set this for the cell behind the mark.
    g_bGroundPicked = false;
    if (IsPickable(actor) && !actor.m_bDead && !IsOwnActor(actor))
        SetPick(PickKindOf(actor.m_iKind), SlotOf(actor), actor.m_iId);
    else
        PickNothing();
}

// Applies the rules of PickTargetActor without the ray, since the mark itself was hit. A refused
// actor clears whatever the ray had found.
void PickMarkedTarget(const Actor& actor)
{
    const bool deadCount = IsWaitingSkill(SKILL_ON_DEAD_MONSTER) || IsWaitingSkill(SKILL_ON_DEAD_PLAYER);
    const PickKind kind = IsPickable(actor) && (!actor.m_bDead || deadCount) ? TargetKindOf(actor) : PICK_NONE;
    if (kind != PICK_NONE)
        SetPick(kind, SlotOf(actor), actor.m_iId);
    else
        PickNothing();
}

void PickTarget(CursorRay& ray)
{
    // Such a skill takes no target, so waiting is pointless. This clears the targeting state,
    // which is why the caller looks at g_bTargeting again.
    if (WaitingSkillHas(SKILL_FLAG_PASSIVE | SKILL_FLAG_INSTANT))
        EndTargeting();
    else if (WaitingSkillHas(SKILL_FLAG_TARGET_GROUND))
        SetPick(PickGroundCell(ray) ? PICK_GROUND_CELL : PICK_NONE, NO_SLOT, NO_SLOT);
    else if (g_byTargetingMode != TARGETING_NONE)
        PickTargetActor(ray);
}

} // namespace

void PickUnderCursor()
{
    // Comes before the early returns, so that each of them leaves nothing picked.
    ClearPick();
    // A cast or a skill of the own actor only holds the aim up; it is the player's to end, or a death's.
    const Actor* own = OwnActor();
    if (g_bDragging || !own || own->m_bDead || own->m_iAction == ACTION_DIE)
        return EndTargeting();
    if (!CanOwnActorAct())
        return;
    // A ray through a view that the player has not seen, such as the loading screen's, would find what is not there.
    if (g_iHoverPanel != CnltNone || !g_bCameraAimed)
        return;

    CursorRay ray;
    const Actor* marked = ActorWithMarkAt(CursorPos());
    if (g_bTargeting)
    {
        PickTarget(ray);
        // An aim at the ground aims where the actor stands, under its bar.
        const bool aimsAtActors = g_byTargetingMode == TARGETING_ITEM ||
                                  (g_byTargetingMode == TARGETING_SKILL && !WaitingSkillHas(SKILL_FLAG_TARGET_GROUND));
        if (marked && g_bTargeting && aimsAtActors)
            PickMarkedTarget(*marked);
    }
    else
    {
        // The ground cell is tried only when neither an item nor an actor was hit. It sets
        // g_bGroundPicked and leaves the kind at PICK_NONE.
        if (!PickGroundItem(ray) && !PickOtherActor(ray))
            PickGroundCell(ray);
        if (marked)
            PickMarkedActor(*marked);
    }
}

void ClearPick()
{
    g_iPickKind = PICK_NONE;
    g_iPickIndex = NO_PICK;
    g_bGroundPicked = false;
}
