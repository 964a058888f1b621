/*
 * Keeps a fixed pool of particles and draws them as textured quads. Spawn copies a recipe into
 * free entries; Update ages and moves those in use, builds their vertices and sorts the visible
 * ones; Draw sends the quads in that order. Each particle owns its copy of the recipe, so changes
 * to one leave the rest of the burst alone. The sorted entries point into the pool, and Draw shows
 * what the last Update built.
 */
#include "render/particle_system.h"

#include "common/angles.h"
#include "common/lookup.h"
#include "common/random.h"
#include "render/images.h"
#include "render/render_device.h"

#include <algorithm>
#include <tuple>

namespace
{
constexpr float TENTHS = 0.1f;
constexpr float HUNDREDTHS = 0.01f;

// From -amplitude to amplitude. An amplitude of 0 uses up no random number.
float Spread(int amplitude)
{
    // An amplitude of 3 draws 0 to 6 and takes off 3, which gives -3 to 3 with both ends included.
    return amplitude == 0 ? 0 : static_cast<float>(RandomBelow(2 * amplitude + 1) - amplitude);
}

// Draws z, then y, then x; see Start.
Vec3 Jitter(int min, int max)
{
    const int amplitude = RandomInRange(min, max);
    // The named locals fix the order of the draws. With all three calls inside the braces, x would
    // be drawn first and a seed would show another burst.
    const float z = Spread(amplitude);
    const float y = Spread(amplitude);
    return {Spread(amplitude), y, z};
}

void DressQuad(SpriteQuad& quad, const ParticleDesc& desc, const UvRect& frame)
{
    SetQuadNormal(quad, SPRITE_NORMAL);
    SetQuadUv(quad, frame);
    if (desc.m_bCustomUV)
        for (size_t corner = 0; corner < quad.size(); ++corner)
            quad[corner].uv = desc.m_afCornerUV[corner];
}

// Draws its random numbers in this order: life, size, position jitter, velocity jitter, angle, spin. The order is
// part of the contract, as a given seed must show the same burst, so a tidy-up must keep it, and the z, y, x order of
// the draws within each jitter too.
void Start(Particle& particle, const ParticleDesc& desc, const UvRect& frame)
{
    // Assigning a whole new value puts every field not named here back to its default, so nothing
    // of the entry's former particle survives.
    particle = {.m_bInUse = true, .m_desc = desc, .m_life = SpriteLife(desc)};
    if (!desc.m_bCustomQuad)
        particle.m_fSize = static_cast<float>(RandomInRange(desc.m_iSizeMin, desc.m_iSizeMax)) * TENTHS;
    particle.m_fSizeGrow = static_cast<float>(desc.m_iSizeGrow) * HUNDREDTHS;
    particle.m_fAttract = static_cast<float>(desc.m_iAttractForce) * HUNDREDTHS;
    DressQuad(particle.m_aVertex, desc, frame);

    particle.m_vOffset = desc.m_vPos;
    particle.m_vPos = desc.m_vPos + Jitter(desc.m_iPosJitterMin, desc.m_iPosJitterMax) * TENTHS;
    if (desc.m_bAttached)
        particle.m_vPos += *desc.m_pvAttach;
    particle.m_vVelocity = desc.m_vVelocity + Jitter(desc.m_iVelJitterMin, desc.m_iVelJitterMax) * HUNDREDTHS;
    particle.m_fAngle = desc.m_bRandomAngle ? RandomAngle() : 0;
    // A range of 50 gives -5 to 5 degrees per frame, in steps of a tenth, stored as radians.
    particle.m_fSpin = Spread(desc.m_iSpinRange) * TENTHS * RADIANS_PER_DEGREE;
}

void Move(Particle& particle)
{
    const ParticleDesc& desc = particle.m_desc;
    particle.m_fAngle = WrapAngle(particle.m_fAngle + particle.m_fSpin);
    // The velocity changes before it is used, so acceleration counts from the first frame: from
    // rest at 0.1 per frame, the steps are 0.1, 0.2, 0.3.
    particle.m_vVelocity += desc.m_vAccel;
    if (particle.m_fAttract != 0)
        particle.m_vVelocity += Normalize(desc.m_vAttractPoint - particle.m_vPos) * particle.m_fAttract;

    if (desc.m_bHermite)
        particle.m_vPos = Hermite(desc.m_vHermiteStart, desc.m_vHermiteStartTangent, desc.m_vHermiteEnd,
                                  desc.m_vHermiteEndTangent, particle.m_life.Progress());

    if (desc.m_bAttached)
    {
        // The offset gathers the velocity, not the position, so the particle drifts while it keeps
        // up with a point that moves.
        particle.m_vOffset += particle.m_vVelocity;
        particle.m_vPos = *desc.m_pvAttach + particle.m_vOffset;
    }
    else
        particle.m_vPos += particle.m_vVelocity;
}

Mat4 WorldMatrix(const Particle& particle, const Mat4& facing)
{
    // Order matters: the spin about x comes first, while the quad still stands in the y-z plane,
    // and the translation last. A turn after the translation would swing the particle around the
    // world's origin.
    Mat4 matrix = RotationX(particle.m_fAngle);
    if (particle.m_desc.m_bUseMatrix)
        matrix = matrix * particle.m_desc.m_matTransform;
    if (particle.m_desc.m_bBillboard)
        matrix = matrix * facing;
    return matrix * Translation(particle.m_vPos);
}

// Returns where the arm's end now lies from the particle's position.
Vec3 TurnOrbit(Particle& particle)
{
    Vec3& angle = particle.m_desc.m_vOrbitAngle;
    angle += particle.m_desc.m_vOrbitSpin;
    angle = {WrapAngle(angle.x), WrapAngle(angle.y), WrapAngle(angle.z)};
    // The spin is added only for this result. Stored in the orbit angle, it would be counted again
    // on every later frame.
    return TransformCoord(particle.m_desc.m_vOrbitOffset, RotationXYZ(angle + Vec3{particle.m_fAngle, 0, 0}));
}

// Both return whether the particle is visible.
bool BuildCustomQuad(Particle& particle, const Mat4& world, const FrustumPlanes& frustum)
{
    QuadCorners& corners = particle.m_desc.m_avCorner;
    if (particle.m_desc.m_bMoveCorners)
        for (size_t corner = 0; corner < corners.size(); ++corner)
            corners[corner] += particle.m_desc.m_avCornerStep[corner];
    PlaceQuad(particle.m_aVertex, corners, world);
    return std::any_of(particle.m_aVertex.begin(), particle.m_aVertex.end(),
                       [&](const SpriteVertex& vertex) { return frustum.Touches(vertex.pos); });
}

bool BuildSquare(Particle& particle, Mat4 world, const FrustumPlanes& frustum)
{
    // Shrinking stops at 0, as a negative size would turn the square inside out. A size of 0.5
    // that loses 0.02 per frame lasts about 25 frames.
    const float size = std::max(0.0f, particle.m_fSize + particle.m_fSizeGrow);
    particle.m_fSize = size;
    if (particle.m_desc.m_bOrbit)
        world = world * Translation(TurnOrbit(particle));
    PlaceQuad(particle.m_aVertex, UprightRect(0, -size, size, -size, size), world);
    return frustum.Touches(particle.m_vPos, size);
}

bool BuildQuad(Particle& particle, const Mat4& facing, const FrustumPlanes& frustum)
{
    SetQuadColour(particle.m_aVertex, particle.m_life.PackedColour());
    const Mat4 world = WorldMatrix(particle, facing);
    return particle.m_desc.m_bCustomQuad ? BuildCustomQuad(particle, world, frustum)
                                         : BuildSquare(particle, world, frustum);
}
} // namespace

bool ParticleSystem::LoadTextureTXB(std::string_view path, PixelFormat format, int slot)
{
    return SetTexture(slot, CreateTextureFrom(LoadTxbImage(path, format)));
}

bool ParticleSystem::LoadTextureTGA(std::string_view path, PixelFormat format, int slot)
{
    return SetTexture(slot, CreateTextureFrom(LoadTgaImage(path, format)));
}

bool ParticleSystem::SetTexture(int slot, std::unique_ptr<Texture> texture)
{
    TextureSlot* entry = EntryAt(m_textures, slot);
    // A failed load stores null, so whatever the slot held before is gone too.
    if (entry)
        entry->texture = std::move(texture);
    return entry && entry->texture;
}

void ParticleSystem::SetFrameUV(int slot, int frame, float width, float height, float left, float top)
{
    TextureSlot* entry = EntryAt(m_textures, slot);
    // The texture must be loaded first, because its size turns the pixels into texture
    // coordinates.
    if (!entry || !entry->texture || !InTable(entry->frames, frame))
        return;
    const Vec2 size{static_cast<float>(entry->texture->Width()), static_cast<float>(entry->texture->Height())};
    entry->frames[frame] = PixelsToUv(size, width, height, left, top);
}

int ParticleSystem::Spawn(const ParticleDesc& desc)
{
    int remaining = desc.m_nCount;
    const TextureSlot* slot = EntryAt(m_textures, desc.m_iTexture);
    if (!slot || !slot->texture || !InTable(slot->frames, desc.m_iFrame))
        return remaining;

    // One pass over the pool fills the gaps. A burst of 10 that finds 4 free entries starts 4 and
    // returns 6.
    for (auto particle = m_particles.begin(); remaining > 0 && particle != m_particles.end(); ++particle)
    {
        if (particle->m_bInUse)
            continue;
        Start(*particle, desc, slot->frames[desc.m_iFrame]);
        --remaining;
    }
    return remaining;
}

int ParticleSystem::Update(float yaw, float pitch, const Vec3& direction)
{
    const Mat4 facing = FacingCamera(yaw, pitch);
    m_nVisible = 0;
    for (Particle& particle : m_particles)
    {
        // Ageing comes first, so a particle whose life ends now is neither moved nor shown, and
        // its entry is free for the next Spawn.
        particle.m_bInUse = particle.m_bInUse && particle.m_life.Advance();
        if (!particle.m_bInUse)
            continue;
        Move(particle);
        if (BuildQuad(particle, facing, m_frustum))
            m_sorted[m_nVisible++] = {&particle, Dot(particle.m_vPos, direction)};
    }

    // Particles that share their states end up side by side, and so in one draw.
    const auto order = [](const ParticleSortEntry& entry)
    { return std::tuple(!entry.particle->m_desc.m_bDepthTest, entry.particle->m_desc.m_bAdditive, -entry.depth); };
    // False sorts before true: depth-tested particles come first, and plain blending before
    // additive within them. The negated depth then puts the farthest along the direction first, so
    // a depth of 12 is drawn before 5.
    std::sort(m_sorted.begin(), m_sorted.begin() + m_nVisible,
              [&](const ParticleSortEntry& a, const ParticleSortEntry& b) { return order(a) < order(b); });
    return m_nVisible;
}

void ParticleSystem::Draw() const
{
    BeginSprites();
    for (const ParticleSortEntry& entry : std::span(m_sorted).first(m_nVisible))
    {
        const ParticleDesc& desc = entry.particle->m_desc;
        SetSpriteStates(desc.m_bAdditive, desc.m_bDepthTest);
        // The index needs no test, as Spawn starts no particle whose texture slot is outside the
        // table.
        g_pDevice->SetTexture(0, m_textures[desc.m_iTexture].texture.get());
        g_pDevice->DrawQuad(entry.particle->m_aVertex);
    }
    EndSprites();
}

void ParticleSystem::Clear()
{
    for (Particle& particle : m_particles)
        particle.m_bInUse = false;
    // Without this, Draw would still show the quads of the last Update.
    m_nVisible = 0;
}

void ParticleSystem::Detach(const void* begin, const void* end)
{
    for (Particle& particle : m_particles)
    {
        ParticleDesc& desc = particle.m_desc;
        // Entries not in use are passed over even if they hold an old pointer, since Start
        // overwrites the whole recipe before they live again.
        if (!particle.m_bInUse || !desc.m_bAttached || !PointsInto(desc.m_pvAttach, begin, end))
            continue;
        desc.m_bAttached = false; // m_vPos holds where it was last shown
        desc.m_pvAttach = nullptr;
    }
}
