/*
 * Works out the colour of a figure for one frame and packs colours into 32 bits. AdvanceTint steps
 * the actor's fade, flash and brightness, collects a tint for each state that applies, and returns
 * their average darkened by the light on the ground. It changes the actor, so a second call in a
 * frame would run the timers twice as fast.
 */
#include "world/actors/tint.h"

#include "common/random.h"
#include "world/actors/actor.h"

namespace
{

constexpr Tint PLAIN{255, 255, 255, 255};
constexpr Tint HIT_FLASH{255, 242.25f, 76.5f, 76.5f};
constexpr Tint FLICKER{204, 102, 102, 255};

struct StatusTint
{
    u16 bit;
    Tint tint;
};

// A status word may match several rows, and each match adds its tint. The order of rows does not
// matter, because the tints are summed.
constexpr std::array<StatusTint, 9> STATUS_TINTS{{
    {0x0010, {255, 204, 204, 255}},
    {0x0001, {255, 76.5f, 216.75f, 76.5f}},
    {0x0002, {255, 89.25f, 0, 89.25f}},
    {0x0020, {255, 255, 255, 89.25f}},
    {0x0040, {255, 229.5f, 127.5f, 153}},
    {0x0080, {255, 255, 165.75f, 255}},
    {0x0200, {76.5f, 255, 255, 255}},
    {0x0400, {63.75f, 255, 255, 255}},
    {0x8000, {63.75f, 255, 255, 255}},
}};

constexpr float BRIGHTNESS_STEP = 0.05f;

class TintMix
{
public:
    void Add(const Tint& tint)
    {
        m_sum = {m_sum.a + tint.a, m_sum.r + tint.r, m_sum.g + tint.g, m_sum.b + tint.b};
        ++m_count;
    }

    Tint Average(float light) const
    {
        // With nothing added the result is plain white under the light, and the count of 1 avoids
        // a division by zero. A hit flash with status 0x0001 gives red (242.25 + 76.5) / 2 =
        // 159.375 before light. Alpha is averaged but never darkened.
        const Tint sum = m_count > 0 ? m_sum : PLAIN;
        const auto count = static_cast<float>(std::max(m_count, 1));
        return {sum.a / count, sum.r * light / count, sum.g * light / count, sum.b * light / count};
    }

private:
    Tint m_sum;
    int m_count = 0;
};

void EaseBrightness(Actor& actor)
{
    // Shade 0 aims at full brightness and shade 255 at 0.5. Within one step of the target nothing
    // moves, which keeps the value from swinging around it.
    const float target = 1 - static_cast<float>(actor.m_iGroundShade) / 255 * 0.5f;
    if (actor.m_fBrightness > target + BRIGHTNESS_STEP)
        actor.m_fBrightness -= BRIGHTNESS_STEP;
    else if (actor.m_fBrightness < target - BRIGHTNESS_STEP)
        actor.m_fBrightness += BRIGHTNESS_STEP;
}

} // namespace

u32 Tint::Pack(float opacity) const
{
    // Clamping keeps a channel within its eight bits; a larger value would spill into its
    // neighbour. Alpha ends up in the top byte, then red, green and blue.
    const auto channel = [opacity](float value) -> u32 { return std::clamp(Truncate(value * opacity), 0, 255); };
    return channel(a) << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
}

Tint AdvanceTint(Actor& actor)
{
    TintMix mix;
    if (actor.m_fAlpha < 1)
    {
        actor.m_fAlpha = std::min(actor.m_fAlpha + FADE_STEP, 1.0f);
        // White with a reduced alpha, so the fade is averaged with the other tints rather than
        // multiplied onto them.
        mix.Add({actor.m_fAlpha * 255, 255, 255, 255});
    }
    if (actor.m_iFlashFrames > 0)
    {
        --actor.m_iFlashFrames;
        mix.Add(HIT_FLASH);
    }
    if (actor.m_wStatus & ACTOR_STATUS_FLICKER && RandomBelow(2) == 0)
        mix.Add(FLICKER);
    for (const StatusTint& status : STATUS_TINTS)
        if (actor.m_wStatus & status.bit)
            mix.Add(status.tint);

    EaseBrightness(actor);
    // The cap keeps a brightness above 1 from lifting channels past their tint.
    return mix.Average(std::min(actor.m_fBrightness, 1.0f));
}
