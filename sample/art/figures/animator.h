// Turns the steps of an action into keyframes, drawing each pose once.
#pragma once

#include "sample/art/figures/poses.h"
#include "sample/art/figures/sheet.h"

#include <functional>

namespace sample::figures
{

// Whether a player's action has all eight views; every other action has the four odd ones.
constexpr bool HasEightViews(int action)
{
    return action <= SHOP;
}

// Calls back with the first cell of every sequence of a player's set.
void ForEachPlayerSequence(const std::function<void(int cell, int action, int view)>& put);

// Timed as the step says, and toppled about the keyframe's pivot.
Keyframe Timed(Keyframe key, const Step& step);

class Animator
{
public:
    // The neck is the pivot of a fall, and where a player's head and helmet attach.
    using Model = std::function<Puppet(const Pose&)>;
    using Joint = std::function<Xyz(const Pose&)>;

    Animator(Sheet& sheet, Model model, Joint neck) : m_sheet(sheet), m_model(model), m_neck(neck) {}

    std::vector<Keyframe> Sequence(int action, int view);

private:
    struct Drawn
    {
        Pose pose;
        int view = 0;
        Keyframe key;
    };

    Keyframe Picture(const Pose& pose, int view);

    Sheet& m_sheet;
    Model m_model;
    Joint m_neck;
    std::vector<Drawn> m_drawn;
};

} // namespace sample::figures
