#pragma once

#include "platform/maths.h"

#include <array>
#include <memory>

// The sides of the view: left, right, top, bottom. There is no near and no far plane.
struct FrustumPlanes
{
    std::array<Plane, 4> planes;

    // With a radius of 0: whether the point lies inside all four planes.
    constexpr bool Touches(const Vec3& centre, float radius = 0) const
    {
        for (const Plane& plane : planes)
        {
            if (!(plane.DistanceTo(centre) > -radius))
                return false;
        }
        return true;
    }
};

class Camera
{
public:
    // Set, UpdateView and BuildFrustum in one, with g_mView and g_mInverseView taking the copies.
    void Place(const Vec3& eye, const Vec3& direction, const Vec3& right);

    void Set(const Vec3& eye, const Vec3& direction, const Vec3& right);

    // Builds the view matrix, gives it to the device, and hands out copies of it and its inverse.
    void UpdateView(Mat4& view, Mat4& inverseView);
    void BuildFrustum();

    void SetProjection(const Mat4& projection);
    void SetWorld(const Mat4& world);
    const Mat4& GetWorldViewProj() const { return m_matWorldViewProj; }

    const Vec3& Eye() const { return m_vEye; }
    const Vec3& Direction() const { return m_vDir; }
    const FrustumPlanes& Frustum() const { return m_Frustum; }

    // The point on the pixel's ray that lies at that view depth.
    Vec3 ScreenToWorld(float x, float y, float distance) const;

    // In picture pixels. A point behind the eye is not rejected.
    Vec2 WorldToScreen(const Vec3& point) const;

    // Moves the eye over the ground, the way it faces.
    void Walk(float distance);
    void Raise(float height);

    // A change that would take the pitch beyond half a turn is refused.
    void Pitch(float radians);

private:
    void CombineMatrices();

    float m_fPitch = 0;
    Vec3 m_vEye;
    Vec3 m_vUp{0, 0, 1};
    Vec3 m_vLookAt;
    Vec3 m_vRight{1, 0, 0};
    Vec3 m_vDir{0, 1, 0};
    Mat4 m_matView;
    Mat4 m_matInvView;
    Mat4 m_matProj;
    Mat4 m_matWorld;
    Mat4 m_matWorldViewProj;
    FrustumPlanes m_Frustum;
};

inline std::unique_ptr<Camera> g_pCamera;

// Where the world's camera modes have put the view.
inline Vec3 g_vCameraEye;
inline Vec3 g_vCameraDir;
inline Vec3 g_vCameraRight;
inline Mat4 g_mView;
inline Mat4 g_mInverseView;

// From the +x axis toward +y, 0 to TWO_PI; 0 for the zero vector.
float GetVectorAngle2D(float x, float y);
