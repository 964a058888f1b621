/*
 * Keeps an eye point and three view axes, and derives the matrices and four frustum planes from
 * them. Set, Walk, Raise and Pitch change just the vectors; UpdateView brings the matrices up to
 * date, and BuildFrustum must come after it, as it reads the planes from the combined matrix.
 */
#include "render/camera.h"

#include "common/angles.h"
#include "render/render_device.h"

#include <algorithm>

void Camera::Place(const Vec3& eye, const Vec3& direction, const Vec3& right)
{
    Set(eye, direction, right);
    UpdateView(g_mView, g_mInverseView);
    BuildFrustum();
}

void Camera::Set(const Vec3& eye, const Vec3& direction, const Vec3& right)
{
    m_vEye = eye;
    m_vDir = Normalize(direction);
    m_vRight = Normalize(right);
    m_vUp = Normalize(Cross(m_vRight, m_vDir));
}

void Camera::UpdateView(Mat4& view, Mat4& inverseView)
{
    m_vLookAt = m_vEye + m_vDir;
    view = m_matView = LookAtRH(m_vEye, m_vLookAt, m_vUp);
    inverseView = m_matInvView = Inverse(m_matView);
    g_pDevice->SetView(m_matView);
    CombineMatrices();
}

void Camera::BuildFrustum()
{
    // Clip w comes from column 3 and clip x from column 0, so the left side's condition, w + x >
    // 0, is the sum of the two columns. Normalising turns plane distances into lengths that a
    // radius can be compared with.
    const auto side = [&m = m_matWorldViewProj.m](int column, float sign)
    {
        const auto term = [&](int row) { return m[row][3] + sign * m[row][column]; };
        return Normalize(Plane{term(0), term(1), term(2), term(3)});
    };
    m_Frustum = {{side(0, 1), side(0, -1), side(1, -1), side(1, 1)}};
}

void Camera::SetProjection(const Mat4& projection)
{
    m_matProj = projection;
    CombineMatrices();
}

void Camera::SetWorld(const Mat4& world)
{
    m_matWorld = world;
    CombineMatrices();
}

void Camera::CombineMatrices()
{
    m_matWorldViewProj = m_matWorld * m_matView * m_matProj;
}

Vec3 Camera::ScreenToWorld(float x, float y, float distance) const
{
    // Pixels become -1 to 1, then offsets at depth 1: with a width of 800, x = 600 gives 0.5
    // before the division.
    const float right = (2 * x / g_iClientWidth - 1) / m_matProj.m[0][0];
    const float up = (1 - 2 * y / g_iClientHeight) / m_matProj.m[1][1];
    const Vec3 ray = m_matInvView.Row(0) * right + m_matInvView.Row(1) * up - m_matInvView.Row(2);
    return m_matInvView.Row(3) + ray * distance;
}

Vec2 Camera::WorldToScreen(const Vec3& point) const
{
    const Vec3 projected = Project(point, m_matWorldViewProj);
    return {projected.x, projected.y};
}

void Camera::Walk(float distance)
{
    m_vEye += Normalize(Vec3{m_vDir.x, m_vDir.y, 0}) * distance;
}

void Camera::Raise(float height)
{
    m_vEye.z += height;
    m_vRight = Normalize(Cross(m_vUp, m_vEye));
}

void Camera::Pitch(float radians)
{
    if (std::abs(m_fPitch + radians) <= PI)
        m_fPitch += radians;
    m_vDir = {0, std::cos(m_fPitch), std::sin(m_fPitch)};
    m_vUp = Normalize(Cross(m_vRight, m_vDir));
}

float GetVectorAngle2D(float x, float y)
{
    const float length = std::sqrt(x * x + y * y);
    if (!(length > 0))
        return 0;
    const float angle = std::acos(std::clamp(x / length, -1.0f, 1.0f));
    // acos covers the upper half alone: (0, -1) gives a quarter turn, which becomes three
    // quarters.
    return y >= 0 ? angle : TWO_PI - angle;
}
