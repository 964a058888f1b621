/*
 * Builds monsters from balls, limbs and patches whose positions follow the pose, with y pointing
 * up and z toward the face. Crouch lowers a body and lean moves it along z, while parts placed
 * relative to another part inherit its movement. The goblin is the exception: it is a person with
 * a stone added.
 */
#include "sample/art/figures/beasts.h"

#include <cmath>

namespace sample::figures
{
namespace
{

// A figure that is thrown back has been hit.
bool Winces(const Pose& pose)
{
    return pose.lean < -5;
}

void AddEyes(Puppet& beast, Xyz head, Xyz rightEye, double radius, const Pose& pose)
{
    for (const double sign : BOTH_SIDES)
    {
        const Xyz eye = head + rightEye.OnSide(sign);
        // A wincing eye is narrowed from 1.3 to 0.35 and gets no white glint.
        beast.Patch(eye, radius, INK, Winces(pose) ? 0.35 : 1.3);
        if (!Winces(pose))
            beast.Patch(eye + Xyz{0.3, radius * 0.55, 0.5}, radius * 0.4, WHITE);
    }
}

// Beasts without a gait leave the ground on every second step.
double Hop(const Pose& pose)
{
    // A stride of 6 lifts the beast by 6, while a stride of -6 leaves it on the ground.
    return std::max(pose.stride, 0.0);
}

} // namespace

Puppet Pheasant(const Pose& pose)
{
    const Xyz breast{0, 23 - pose.crouch, 3 + pose.lean * 0.5};
    // The head moves further than the breast, which makes the bird peck: a crouch of 4 lowers the
    // breast by 4 and the head by 12.
    const Xyz head{0, 44 - 3 * pose.crouch, 12 + 2 * pose.lean};
    Puppet bird;
    bird.Limb(breast, 12, breast + Xyz{0, 1, -11}, 9, FLAME.Darker(0.15));
    bird.Limb(breast + Xyz{0, 8, 5}, 6, head, 4, CREAM);
    bird.Ball(head + Xyz{0, 1, 1}, 8, TEAL);
    bird.Ball(head + Xyz{0, 10, 1}, 3.2, RUBY);
    bird.Limb(head + Xyz{0, 0, 8}, 2.6, head + Xyz{0, -1, 15}, 0.5, SUN);
    AddEyes(bird, head, {4.5, 3, 5.5}, 1.6, pose);
    bird.Limb(breast + Xyz{0, 3, -17}, 4, breast + Xyz{0, 22, -40}, 1.5, GOLD);
    for (const double sign : BOTH_SIDES)
    {
        // The sign sets the feet against each other: a stride of 10 puts one at z = 7 and the
        // other at -7.
        const Xyz foot{5 * sign, 2, pose.stride * sign * 0.7};
        bird.Limb(breast + Xyz{4 * sign, 1, -17}, 3, breast + Xyz{9 * sign, 12, -35}, 1, BRONZE);
        // Both wings follow the right hand, at half its height, so they beat together.
        bird.Limb(breast + Xyz{10 * sign, 1, 0}, 6.5, breast + Xyz{12 * sign, pose.rightHand.up / 2 + 10, -14}, 2.5,
                  RUBY);
        bird.Limb({4 * sign, 13, 0}, 1.3, foot, 1.1, GOLD);
        bird.Limb(foot, 1.3, foot + Xyz{0, 0, 6}, 1, GOLD);
    }
    return bird;
}

Puppet Rabbit(const Pose& pose)
{
    const Xyz belly{0, 14 + Hop(pose) - pose.crouch, pose.lean - 3};
    // Lean counts twice here, once through the belly and once directly, so the head tips further
    // than the body.
    const Xyz head = belly + Xyz{0, 15, 9 + pose.lean};
    Puppet rabbit;
    rabbit.Ball(belly, 14, CREAM);
    rabbit.Ball(belly + Xyz{0, 0, -15}, 5, WHITE);
    rabbit.Ball(head, 12, CREAM, 0.9);
    rabbit.Patch(head + Xyz{0, 0, 11}, 1.7, RUBY.Lighter(0.3), 0.7);
    AddEyes(rabbit, head, {5, 3.5, 8.5}, 1.9, pose);
    for (const double sign : BOTH_SIDES)
    {
        // The ears swing back by as much as the rabbit has risen.
        const Xyz tip = head + Xyz{8 * sign, 27, -4 - Hop(pose)};
        rabbit.Limb(head + Xyz{4 * sign, 10, -2}, 2.5, tip, 4, CREAM);
        rabbit.Patch(tip + Xyz{0, -2, 1}, 1.8, ROSE, 2.4);
        rabbit.Limb(belly + Xyz{9 * sign, -11, -2}, 4, belly + Xyz{10 * sign, -11, 7}, 3.2, WHITE);
        rabbit.Ball(belly + Xyz{5 * sign, -2, 13}, 3.2, WHITE);
    }
    return rabbit;
}

Puppet Goblin(const Pose& pose)
{
    const Person goblin{{Garb::Skirt, EARTH, RUBY, LEAF, 0.7, 0.9}, {Hair::Crest, FLAME, LEAF, true, Winces(pose)}};
    Puppet figure = WholeFigure(goblin, pose);
    // RightHand has to get the same outfit and pose as the figure, or the stone would leave the
    // hand.
    figure.Ball(RightHand(goblin.outfit, pose) + Xyz{0, 3, 2}, 4.5, STONE);
    return figure;
}

Puppet Slime(const Pose& pose, const Rgba& colour)
{
    // A crouch spreads and flattens the slime: at 0 the radius is 19 and the half height 15.6, at
    // 5 they are 23 and 13.1. The crouch has to stay below 16.4, where squash reaches zero.
    const double radius = 19 + pose.crouch * 0.8;
    const double squash = 0.82 - pose.crouch * 0.05;
    // The centre depends on the half height, so the underside stays 3 below the ground line, apart
    // from hops, however flat the slime gets.
    const Xyz centre{0, radius * squash - 3 + Hop(pose), pose.lean * 1.5};
    Puppet slime;
    slime.Ball(centre, radius, colour, squash);
    slime.Limb(centre + Xyz{0, radius * squash - 1, -2}, 4, centre + Xyz{0, radius * squash + 6, -6}, 1, colour);
    slime.Patch(centre + Xyz{7, 10 * squash, 1}, 3.5, colour.Lighter(0.7), 0.6);
    // The mouth opens wide when the slime is hit.
    slime.Patch(centre + Xyz{0, -2, 15}, 2.4, INK, Winces(pose) ? 1 : 0.45);
    AddEyes(slime, centre, {6.5, 4, 13}, 2.3, pose);
    return slime;
}

} // namespace sample::figures
