// The client draws an effect with its texture's own alpha, so each picture is there in several strengths to fade by.
#include "sample/art/effects.h"

#include "sample/art/motifs.h"
#include "sample/writers/sprite_set.h"

#include <algorithm>
#include <cmath>

namespace sample
{
namespace
{

// Track 0 carries the main picture in Pillar, Fall and Bloom, and the other seven are sparks.
// Whirl alternates the two pictures instead.
constexpr int TRACKS = 8;
constexpr int KEYFRAMES = 12;
constexpr int CELL = 96;
constexpr int STRENGTHS = 4;

// The height of a figure's chest; sprite y runs down.
constexpr double CHEST = -24;

// The values are also the rows of the texture sheet, as PictureCell multiplies them by the cell
// size.
enum Picture
{
    MAIN,
    SPARK,
};

struct Pose
{
    Picture picture = SPARK;
    Xy centre;
    Xy halfSize;
    double degrees = 0;
};

// Where a track is at time t, from 0 to 1, in an effect of that size in sprite pixels.
using Dance = Pose (*)(int track, double t, double size);

double Swell(double t)
{
    // Fast at first and then settling: halfway through the time it has already reached 0.875.
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

Pose Spark(Xy centre, int track, double t)
{
    // Half sizes cycle through 5, 7 and 9, and neighbouring tracks spin in opposite directions, so
    // the sparks don't look alike.
    const double half = 5 + track % 3 * 2;
    return {SPARK, centre, {half, half}, 120 * t * (track % 2 ? 1 : -1)};
}

// Stands on the ground while sparks rise around it.
Pose Pillar(int track, double t, double size)
{
    const double height = size * (0.6 + 0.4 * Swell(t));
    // Centre and half height change together, which pins the foot at y = 4 while the top rises. At
    // size 75 the picture ends up reaching from 4 to -146.
    if (track == 0)
        return {MAIN, {0, 4 - height}, {(16 + size * 0.15) * (0.6 + 0.4 * Swell(t)), height}};
    return Spark({20 * std::sin(track * 2.4 + 3 * t), -size * t * (0.6 + track * 0.15)}, track, t);
}

// Comes down on its point and splashes.
Pose Fall(int track, double t, double size)
{
    // With 12 keyframes the landing falls exactly on the start of keyframe 8. A value between
    // keyframes would blur the impact, since motion within a keyframe is linear.
    constexpr double LANDING = 2.0 / 3;
    if (track == 0)
        return {MAIN, {0, -size * 0.7 - 110 * std::max(0.0, 1 - t / LANDING)}, {size * 0.6, size}};

    const double splash = std::max(0.0, (t - LANDING) / (1 - LANDING));
    // Before the landing the splash is 0 and so is the spark's size, which hides it. It is full
    // size a quarter of the way into the splash. The negative angles, -22.5 to -157.5 degrees for
    // tracks 1 to 7, point upwards because y runs down.
    return {SPARK, Polar(-track * TURN / 16, size * splash), Xy{4, 4} * std::min(1.0, 4 * splash)};
}

// Opens at chest height and throws sparks.
Pose Bloom(int track, double t, double size)
{
    const Xy chest{0, CHEST};
    if (track == 0)
        return {MAIN, chest, Xy{size, size} * (0.3 + 0.7 * Swell(t)), 10 * std::sin(t * TURN)};
    // Seven sparks share the full turn, hence TRACKS - 1. They end at 1.3 times the size, outside
    // the main picture.
    return Spark(chest + Polar(track * TURN / (TRACKS - 1), size * 1.3 * Swell(t)), track, t);
}

// Circles its caster, wider and wider.
Pose Whirl(int track, double t, double size)
{
    const Xy point = Polar((double(track) / TRACKS + t) * TURN, size * (0.4 + 0.6 * t));
    const double half = track % 2 ? 12 : 22;
    // Squeezing y to 0.6 makes the circle look like one lying on the ground.
    return {track % 2 ? SPARK : MAIN, {point.x, point.y * 0.6}, {half, half}};
}

struct Effect
{
    std::string_view name;
    Dance dance;
    // What this measures depends on the dance: the half height of the main picture in Pillar and
    // Fall, its half side in Bloom, and the final radius of the circle in Whirl.
    double size;
    // An effect lasts 12 times this, so 4 makes 48 ticks.
    int ticks; // of each keyframe
    Motif main;
    Motif spark;
    Rgba colour;
};

constexpr Effect EFFECTS[] = {
    {"E_HolyLight", Pillar, 75, 4, motif::Beam, motif::Twinkle, GOLD},
    {"E_Heal", Bloom, 24, 4, motif::Cross, motif::Twinkle, LEAF},
    {"E_IceRain", Fall, 18, 2, motif::Icicle, motif::Snowflake, AZURE},
    {"E_IceShock", Pillar, 30, 3, motif::Crystals, motif::Snowflake, AZURE},
    {"E_IceStorm", Whirl, 95, 5, motif::Snowflake, motif::Icicle, AZURE},
    {"E_FireStorm", Whirl, 95, 5, motif::Flame, motif::Fireball, FLAME.Mixed(RUBY, 0.5)},
    {"E_Explode", Bloom, 20, 2, motif::Burst, motif::Glow, FLAME.Mixed(RUBY, 0.6)},
    {"E_FlameStrike", Pillar, 28, 3, motif::Flame, motif::Glow, FLAME.Mixed(RUBY, 0.6)},
    {"E_ThunderBall", Bloom, 34, 3, motif::ChargedOrb, motif::Twinkle, AZURE},
    {"E_ThunderDust", Whirl, 90, 4, motif::ChargedOrb, motif::Twinkle, GOLD},
    {"E_ThunderShock", Pillar, 60, 2, motif::Lightning, motif::Twinkle, GOLD},
    {"E_ThunderAngry", Pillar, 100, 3, motif::Lightning, motif::ChargedOrb, VIOLET},
    {"E_PoisonStick", Fall, 28, 3, motif::Icicle, motif::Drop, MOSS},
    {"E_PoisonCloud", Bloom, 70, 6, motif::Smoke, motif::Bubble, MOSS},
    {"E_Curse", Bloom, 30, 4, motif::Skull, motif::Smoke, VIOLET},
    {"E_MindExplode", Bloom, 40, 3, motif::Swirl, motif::Twinkle, ROSE},
    {"E_DemonAngry", Whirl, 90, 5, motif::Skull, motif::Flame, RUBY},
    {"E_Login", Pillar, 60, 4, motif::Beam, motif::Twinkle, TEAL},
    {"E_LogOut", Pillar, 60, 4, motif::Beam, motif::Twinkle, AZURE},
};

SpriteBox Edges(const Box& box)
{
    return {float(box.x), float(box.y), float(box.x + box.width), float(box.y + box.height)};
}

Box Bounds(const Pose& pose)
{
    return {pose.centre.x - pose.halfSize.x, pose.centre.y - pose.halfSize.y, 2 * pose.halfSize.x, 2 * pose.halfSize.y};
}

Box PictureCell(Picture picture, int strength)
{
    // Strength picks the column and picture the row: a spark of strength 2 starts at (192, 96).
    return {double(strength * CELL), double(picture * CELL), CELL, CELL};
}

Image Pictures(const Effect& effect)
{
    Canvas canvas(STRENGTHS * CELL, 2 * CELL);
    for (int strength = 0; strength < STRENGTHS; ++strength)
    {
        // Both pictures are drawn at full strength into a group, which is then laid down with a
        // single alpha of 0.25, 0.5, 0.75 or 1. Fading each stroke by itself would let overlapping
        // strokes show through one another.
        cairo_push_group(canvas.Cairo());
        DrawMotif(canvas, effect.main, PictureCell(MAIN, strength).Inset(2), effect.colour);
        DrawMotif(canvas, effect.spark, PictureCell(SPARK, strength).Inset(2), effect.colour);
        cairo_pop_group_to_source(canvas.Cairo());
        cairo_paint_with_alpha(canvas.Cairo(), (strength + 1.0) / STRENGTHS);
    }
    return canvas.Pixels();
}

Keyframe KeyframeOf(const Effect& effect, int track, int frame)
{
    const Pose from = effect.dance(track, double(frame) / KEYFRAMES, effect.size);
    // The pose at the end of this keyframe is also the start of the next, so the steps join up
    // without a jump. Each step is the difference divided by the ticks.
    const Pose to = effect.dance(track, double(frame + 1) / KEYFRAMES, effect.size);
    const SpriteBox start = Edges(Bounds(from));
    const SpriteBox end = Edges(Bounds(to));
    const auto step = [&](double a, double b) { return float((b - a) / effect.ticks); };
    // Fades in and out by choosing the column: frames 0 and 1 use strengths 1 and 2, frames 2 to 8
    // use 3, and frames 9, 10 and 11 use 2, 1 and 0.
    const int strength = std::min({frame + 1, KEYFRAMES - 1 - frame, STRENGTHS - 1});
    return {.source = Edges(PictureCell(from.picture, strength)),
            .place = start,
            .duration = effect.ticks,
            .flags = KEY_CORNERS | KEY_ROTATE | KEY_ADDITIVE,
            .pivot = {float(from.centre.x), float(from.centre.y)},
            .pivotStep = {step(from.centre.x, to.centre.x), step(from.centre.y, to.centre.y)},
            .placeStep = {step(start.left, end.left), step(start.top, end.top), step(start.right, end.right),
                          step(start.bottom, end.bottom)},
            .angle = float(from.degrees),
            .angleStep = step(from.degrees, to.degrees)};
}

void SaveEffect(const std::filesystem::path& folder, std::string_view name, const SpriteSetWriter& set,
                const Image& texture)
{
    Save(folder / "Data" / (std::string(name) + ".cd6"), set.File());
    Save(folder / "Effect" / (std::string(name) + ".txb"), Txb(texture));
}

// Eight bolts, of which the client stretches one at random from each target to the next.
void WriteChainLightning(const std::filesystem::path& folder)
{
    Canvas canvas(256, 512);
    SpriteSetWriter set(EFFECT_CELLS);
    Dice dice(55);
    for (int bolt = 0; bolt < 8; ++bolt)
    {
        // Eight strips of 64 fill the height of 512 exactly. More bolts need a taller canvas.
        const Box strip{0, 64.0 * bolt, 256, 64};
        const double y = strip.Centre().y;
        DrawZigzag(canvas, {5, y}, {251, y}, bolt % 2 ? 16 : -16, 1.6, AZURE, dice);
        set.Put(bolt, {.source = Edges(strip)});
    }
    SaveEffect(folder, "E_ChainLightning", set, canvas.Pixels());
}

} // namespace

void WriteSkillEffects(const std::filesystem::path& folder)
{
    for (const Effect& effect : EFFECTS)
    {
        SpriteSetWriter set(EFFECT_CELLS);
        // Each track has a sequence of its own, starting at a multiple of SEQUENCE_CELLS, so
        // KEYFRAMES must not exceed that number.
        for (int track = 0; track < TRACKS; ++track)
            for (int frame = 0; frame < KEYFRAMES; ++frame)
                set.Put(track * SEQUENCE_CELLS + frame, KeyframeOf(effect, track, frame));
        SaveEffect(folder, effect.name, set, Pictures(effect));
    }
    WriteChainLightning(folder);
}

} // namespace sample
