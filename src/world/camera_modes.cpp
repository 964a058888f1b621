/*
 * Moves an orbiting camera and hands the result to g_pCamera. The state lives in globals: the
 * target is what is followed, the look point trails it, and yaw, pitch and distance place the eye
 * around the look point. PlaceCameraAt, LowerCameraOnto and FlyCameraTo set up a movement, and the
 * update functions carry it on. Each update aims first and moves the look point afterwards, so a
 * movement shows in the next frame.
 */
#include "world/camera_modes.h"

#include "common/angles.h"
#include "common/client_state.h"
#include "common/options.h"
#include "render/camera.h"

namespace
{

constexpr float QUARTER_TURN = 1.5708f;
constexpr float ZOOM_STEP = 2;

constexpr float YAW_DAMPING = 0.8f;
constexpr float MIN_YAW_SPEED = 0.001f;

constexpr float ENTRY_HEIGHT = 50;
constexpr float WARP_LIFT_SPEED = 3;

// Speeds are per frame, this acceleration per tick.
constexpr float EASE_ACCELERATION = 0.01f;
constexpr float EASE_SPEED_LIMIT = 1;

constexpr float FLIGHT_ACCELERATION = 0.3f;
constexpr float FLIGHT_DAMPING = 0.95f;
constexpr float FLIGHT_SPEED_LIMIT = 10;
constexpr float APPROACH_DISTANCE = 15;
constexpr float APPROACH_ACCELERATION = 0.24f;
constexpr float ARRIVAL_DISTANCE = 1;
constexpr float ARRIVAL_SPEED = 0.3f;

constexpr float RISE_ACCELERATION = 0.1f;
constexpr float RISE_SPEED_LIMIT = 4;

// Puts the eye on its orbit around one point and aims it at another.
void AimCamera(const Vec3& orbitCentre, const Vec3& aim)
{
    // The eye starts out on the -x axis, is tilted by the pitch and then swung around the vertical
    // by the yaw. In the other order the pitch would tilt about the wrong axis.
    const Vec3 offset = TransformCoord({-g_fCameraDistance, 0, 0}, RotationY(g_fCameraPitch) * RotationZ(g_fCameraYaw));
    g_vCameraEye = orbitCentre + offset;
    g_vCameraDir = aim - g_vCameraEye;
    // The height is dropped before the quarter turn, so the right vector stays level however steep
    // the view is.
    g_vCameraRight = TransformCoord({g_vCameraDir.x, g_vCameraDir.y, 0}, RotationZ(-QUARTER_TURN));
    g_pCamera->Place(g_vCameraEye, g_vCameraDir, g_vCameraRight);
    g_bCameraAimed = true;

    g_fBillboardYaw = WrapAngle(g_fCameraYaw - PI);
    g_mBillboard = RotationY(-g_fCameraPitch) * RotationZ(g_fBillboardYaw);
}

// Keeps steps and slopes from shaking the view.
void EaseLookHeight()
{
    float& height = g_vCameraLook.z;
    float& speed = g_vCameraVelocity.z;
    const float goal = g_vCameraTarget.z;
    if (height == goal)
    {
        speed = 0;
        return;
    }

    // Multiplying by this sign lets one comparison serve for both rising and falling.
    const float toward = goal > height ? 1 : -1;
    if (speed * toward < EASE_SPEED_LIMIT)
        speed += toward * EASE_ACCELERATION * static_cast<float>(g_iFrameTicks);
    height += speed;
    // True once the height has reached or passed the goal, so it lands exactly there and the
    // equality test above ends the movement. Being negated, it also catches a height that is not a
    // number.
    if (!(height * toward < goal * toward))
    {
        height = goal;
        speed = 0;
    }
}

void FlyTowardTarget()
{
    Vec3& velocity = g_vCameraVelocity;
    const Vec3 way = g_vCameraTarget - g_vCameraLook;
    const float distance = Length(way);
    // Both must be small: a fast look point that merely passes the target has not arrived.
    if (distance < ARRIVAL_DISTANCE && Length(velocity) < ARRIVAL_SPEED)
    {
        PlaceCameraAt(g_vCameraTarget);
        g_bCameraSmoothFollow = false;
        return;
    }

    if (distance < APPROACH_DISTANCE)
    {
        // Damping gets stronger on the way in: the factor kept is about 0.53 at distance 15 and
        // 0.2 at the target.
        const float damping = distance * 0.0222222f + 0.2f;
        velocity = velocity * damping + Normalize(way) * APPROACH_ACCELERATION;
    }
    else
    {
        // On a straight course the speed settles near 0.3 / (1 - 0.95) = 6, so the limit matters
        // only for a velocity that was larger already.
        velocity = velocity * FLIGHT_DAMPING + Normalize(way) * FLIGHT_ACCELERATION;
        if (Length(velocity) > FLIGHT_SPEED_LIMIT)
            velocity = Normalize(velocity) * FLIGHT_SPEED_LIMIT;
    }
    g_vCameraLook += velocity;
}

} // namespace

void InitCameraLimits()
{
    g_fCameraPitch = CAMERA_START_PITCH;
    g_fCameraDistance = g_bEnableLowPerformance ? 70 : 80;
    g_fCameraDistanceMax = g_bEnableLowPerformance ? 80 : 90;
}

void ZoomCameraIn()
{
    // From the start-up distance of 80, fifteen steps of 2 reach the minimum of 50 exactly.
    g_fCameraDistance = g_fCameraDistance > g_fCameraDistanceMin ? g_fCameraDistance - ZOOM_STEP : g_fCameraDistanceMin;
}

void ZoomCameraOut()
{
    g_fCameraDistance = g_fCameraDistance < g_fCameraDistanceMax ? g_fCameraDistance + ZOOM_STEP : g_fCameraDistanceMax;
}

void ApplyCameraYawInertia()
{
    if (std::abs(g_fCameraYawSpeed) < MIN_YAW_SPEED)
    {
        g_fCameraYawSpeed = 0;
        return;
    }
    // Damped before use: a speed of 0.1 turns the view by 0.08 in this frame and 0.064 in the
    // next.
    g_fCameraYawSpeed *= YAW_DAMPING;
    g_fCameraYaw = WrapAngle(g_fCameraYaw + g_fCameraYawSpeed);
}

void PlaceCameraAt(const Vec3& target)
{
    g_vCameraTarget = g_vCameraLook = target;
    g_vCameraVelocity = {};
}

void LowerCameraOnto(const Vec3& target)
{
    PlaceCameraAt(target);
    // Must follow PlaceCameraAt, which would set the look point back onto the target.
    // UpdateFollowCamera then eases it down.
    g_vCameraLook.z += ENTRY_HEIGHT;
}

void FlyCameraTo(const Vec3& target)
{
    g_vCameraTarget = target;
    // The lift is given only when there is no vertical speed, so a new destination in mid-flight
    // keeps the current motion.
    if (g_vCameraVelocity.z == 0)
        g_vCameraVelocity.z = WARP_LIFT_SPEED;
    g_bCameraSmoothFollow = true;
}

void UpdateFollowCamera()
{
    // Sideways the look point sticks to the target; only its height is eased.
    g_vCameraLook.x = g_vCameraTarget.x;
    g_vCameraLook.y = g_vCameraTarget.y;
    AimCamera(g_vCameraLook, g_vCameraTarget);
    EaseLookHeight();
}

void UpdateSmoothFollowCamera()
{
    // Orbit and aim share one point, so the view keeps its direction during the flight.
    AimCamera(g_vCameraLook, g_vCameraLook);
    if (g_vCameraLook != g_vCameraTarget)
        FlyTowardTarget();
}

void UpdateRisingCamera()
{
    // The eye rises with the look point while the aim stays on the target, so the view tips
    // downward. From rest the speed takes about 40 frames to reach 4.
    AimCamera(g_vCameraLook, g_vCameraTarget);
    const float speed = g_vCameraVelocity.z;
    g_vCameraVelocity = {0, 0, speed < RISE_SPEED_LIMIT ? speed + RISE_ACCELERATION : speed};
    g_vCameraLook += g_vCameraVelocity;
}
