// The camera that orbits the player in the world. Angles are radians.
#pragma once

#include "platform/maths.h"

constexpr float CAMERA_START_YAW = 1.5705f; // the eye on the -y side of the look point
constexpr float CAMERA_START_PITCH = 0.78525f;

constexpr float g_fCameraPitchMin = 0.349f;
constexpr float g_fCameraPitchMax = 1.2215f;
constexpr float g_fCameraDistanceMin = 50;
inline float g_fCameraDistanceMax = 90;

inline float g_fCameraYaw = 0;
inline float g_fCameraYawSpeed = 0;
inline float g_fCameraPitch = CAMERA_START_PITCH;
inline float g_fCameraDistance = 80;

// The point that is followed, the point that is looked at, and how far the latter moves in a frame.
inline Vec3 g_vCameraTarget;
inline Vec3 g_vCameraLook;
inline Vec3 g_vCameraVelocity;
inline bool g_bCameraSmoothFollow = false;

// Whether the view is this camera's: once one of the modes has aimed it, and not after a loading screen's view.
inline bool g_bCameraAimed = false;

// Turns a quad that spans y and z to face the eye; a larger x lies nearer to it.
inline Mat4 g_mBillboard;
inline float g_fBillboardYaw = 0;

// Sets the pitch, the distance and its limit for start-up, once the low-performance switch is known.
void InitCameraLimits();

// One step of the wheel or the page keys.
void ZoomCameraIn();
void ZoomCameraOut();

// Lets a mouse drag's turn run out; once per frame.
void ApplyCameraYawInertia();

// World entry lowers the view onto the player, a map change starts on the player, a warp flies there.
void LowerCameraOnto(const Vec3& target);
void PlaceCameraAt(const Vec3& target);
void FlyCameraTo(const Vec3& target);

// The three modes; one of them runs in each frame and sets the view, the frustum and the billboard.
void UpdateFollowCamera();
void UpdateSmoothFollowCamera();
void UpdateRisingCamera();
