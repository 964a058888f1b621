// Sparks, smoke, glows and trails: textured quads that live a number of frames on their own.
#pragma once

#include "platform/device.h"
#include "render/camera.h"
#include "render/particle_desc.h"
#include "render/sprite_life.h"

#include <memory>
#include <string_view>

constexpr int MAX_PARTICLES = 200;
constexpr int PARTICLE_TEXTURE_COUNT = 32;
constexpr int PARTICLE_FRAME_COUNT = 32;

struct Particle
{
    bool m_bInUse = false;
    ParticleDesc m_desc; // its corners and orbit angles move on from the recipe's
    SpriteLife m_life;
    Vec3 m_vPos;
    Vec3 m_vOffset; // from the followed point
    Vec3 m_vVelocity;
    float m_fAttract = 0;
    float m_fAngle = 0;
    float m_fSpin = 0;
    float m_fSize = 0;
    float m_fSizeGrow = 0;
    SpriteQuad m_aVertex{};
};

class ParticleSystem
{
public:
    // False leaves the slot empty.
    bool LoadTextureTXB(std::string_view path, PixelFormat format, int slot);
    bool LoadTextureTGA(std::string_view path, PixelFormat format, int slot);

    // A rectangle of the slot's loaded texture, in pixels. Frames that are never set show the whole texture.
    void SetFrameUV(int slot, int frame, float width, float height, float left, float top);

    // Returns the number of particles that found no room. A texture that is not loaded emits nothing.
    int Spawn(const ParticleDesc& desc);

    void SetFrustum(const FrustumPlanes& planes) { m_frustum = planes; }

    // One frame of every particle's life. Returns the number that are visible.
    int Update(float yaw, float pitch, const Vec3& direction);

    void Draw() const;
    void Clear();

    // Particles that follow a point within the record [begin, end) stay where they are from now on, moving by their
    // own velocity. Called before the record is freed, so that they never follow what takes its place.
    void Detach(const void* begin, const void* end);

    std::span<const Particle> Particles() const { return m_particles; }

private:
    struct TextureSlot
    {
        std::unique_ptr<Texture> texture;
        std::array<UvRect, PARTICLE_FRAME_COUNT> frames{};
    };

    struct ParticleSortEntry
    {
        const Particle* particle = nullptr;
        float depth = 0;
    };

    bool SetTexture(int slot, std::unique_ptr<Texture> texture);

    std::array<Particle, MAX_PARTICLES> m_particles{};
    std::array<ParticleSortEntry, MAX_PARTICLES> m_sorted{};
    int m_nVisible = 0;
    std::array<TextureSlot, PARTICLE_TEXTURE_COUNT> m_textures{};
    FrustumPlanes m_frustum{};
};

inline std::unique_ptr<ParticleSystem> g_pParticleSystem;

inline void Emit(const ParticleDesc& desc)
{
    g_pParticleSystem->Spawn(desc);
}
