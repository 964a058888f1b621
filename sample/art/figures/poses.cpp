/*
 * Holds the poses and strings them into the timed steps of each action. StepsOf is the only way
 * in; it gives an empty list for a number without an action, such as 8 or 9.
 */
#include "sample/art/figures/poses.h"

#include "sample/catalogue.h"

namespace sample::figures
{
namespace
{

constexpr Pose AT_EASE{};
constexpr Pose BREATHING{.crouch = 1};
// The arms swing against the legs: the right hand is 9 back while the right foot is 9 forward.
// LEFT_STEP is the mirror image.
constexpr Pose RIGHT_STEP{{13, -20, -9}, {-13, -19, 10}, 9, 2, 2};
constexpr Pose PASSING{.lean = 2};
constexpr Pose LEFT_STEP{{13, -19, 10}, {-13, -20, -9}, -9, 2, 2};
constexpr Pose SEATED{.rightHand{12, -19, 9}, .leftHand{-12, -19, 9}, .sitting = true};
constexpr Pose REELING{{18, -10, 8}, {-18, -10, 8}, 4, 2, -7};
constexpr Pose CONJURING{{10, -13, 14}, {-6, -13, 14}, 0, 1, 0, 15};
constexpr Pose ARMS_HIGH{{20, 3, 6}, {-20, 3, 6}, 0, 0, -1, -10};
constexpr Pose ON_GUARD{{10, -17, 13}, {-12, -15, 7}, -5, 2, 1, 40};
constexpr Pose WIND_UP{{19, 0, -6}, {-12, -14, 9}, -5, 1, -3, -50};
constexpr Pose STRIKE{{5, -13, 21}, {-13, -17, -7}, 8, 4, 6, 100};
constexpr Pose AIMING{{-4, -12, 23}, {-3, -9, 9}, -5, 2, 0, 0};
constexpr Pose DRAWN{{-4, -12, 25}, {-9, -7, -3}, -5, 2, -3, -6};

bool Shoots(int weapon)
{
    return weapon == BOW || weapon == CROSSBOW;
}

} // namespace

std::vector<Step> StepsOf(int action)
{
    // The ranges are tested from the highest down, because an attack number also passes the test
    // for STANCE. What remains after subtracting the base is the weapon kind, so ATTACK + BOW
    // aims, draws and lets go over 29 ticks.
    if (action >= ATTACK && Shoots(action - ATTACK))
        return {{AIMING, 5}, {DRAWN, 12}, {AIMING, 12, true}};
    if (action >= ATTACK || action == THROW)
        return {{ON_GUARD, 3}, {WIND_UP, 10}, {STRIKE, 12, true}};
    if (action >= STANCE)
        return {{Shoots(action - STANCE) ? AIMING : ON_GUARD, 40}};

    switch (action)
    {
    case STAND: return {{AT_EASE, 40}, {BREATHING, 30}};
    case WALK: return {{RIGHT_STEP, 8}, {PASSING, 7}, {LEFT_STEP, 8}, {PASSING, 7}};
    case SHOP: return {{SEATED, 60}};
    case HURT: return {{REELING, 12}};
    // The last step is also what the lying helmets are made from.
    case DIE: return {{REELING, 5, false, 55}, {AT_EASE, 60, false, 85}};
    case CAST: return {{CONJURING, 30}};
    case SKILL: return {{CONJURING, 4}, {ARMS_HIGH, 22, true}};
    default: return {};
    }
}

} // namespace sample::figures
