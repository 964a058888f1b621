/*
 * Sequence takes an action's steps one at a time: Picture supplies the drawing, Timed adds
 * duration and fall, and InView adapts the result to the requested view. ForEachPlayerSequence
 * stands apart and gives the cell numbers at which such sequences are stored.
 */
#include "sample/art/figures/animator.h"

#include <cmath>

namespace sample::figures
{
namespace
{

constexpr int PLAYER_ACTION_COUNT = 30;

// Where the neck of a toppled figure is: the figure comes to rest across its position.
Xy FallenNeck(Xy neck, double degrees)
{
    const double angle = degrees * TURN / 360;
    // A fall of 90 degrees takes a neck at y = -40 to (-12, -4).
    return {neck.y * std::sin(angle) * 0.3, neck.y * std::cos(angle) - 4};
}

} // namespace

void ForEachPlayerSequence(const std::function<void(int cell, int action, int view)>& put)
{
    for (int action = 0; action < PLAYER_ACTION_COUNT; ++action)
    {
        const int step = HasEightViews(action) ? 1 : 2;
        // With four views, 1, 3, 5 and 7 go to slots 0 to 3, yet the action still takes up
        // VIEW_COUNT slots.
        for (int view = step - 1; view < VIEW_COUNT; view += step)
            put((action * VIEW_COUNT + view / step) * SEQUENCE_CELLS, action, view);
    }
}

Keyframe Timed(Keyframe key, const Step& step)
{
    key.duration = step.ticks;
    key.flags |= (step.impact ? KEY_IMPACT : 0) | (step.fall > 0 ? KEY_ROTATE : 0);
    // Subtracting keeps an angle that the caller has already set, as HeldWeapon does.
    key.angle -= float(step.fall);
    return key;
}

Keyframe Animator::Picture(const Pose& pose, int view)
{
    // The key is returned by value, so callers can change it without touching the stored one.
    for (const Drawn& drawn : m_drawn)
        if (drawn.pose == pose && drawn.view == view)
            return drawn.key;
    return m_drawn.emplace_back(Drawn{pose, view, m_sheet.Add(m_model(pose), view)}).key;
}

std::vector<Keyframe> Animator::Sequence(int action, int view)
{
    std::vector<Keyframe> keys;
    for (const Step& step : StepsOf(action))
    {
        Keyframe key = Timed(Picture(step.pose, DrawnView(view)), step);
        const Xy upright = Project(m_neck(step.pose), DrawnView(view));
        const Xy neck = step.fall > 0 ? FallenNeck(upright, step.fall) : upright;
        key.place = Moved(key.place, neck - upright);
        key.pivot = key.anchor = PointOf(neck);
        key.flags |= KEY_MAIN;
        keys.push_back(InView(key, view));
    }
    return keys;
}

} // namespace sample::figures
