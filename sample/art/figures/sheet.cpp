/*
 * Packs pictures into rows within an area of the texture and works out the keyframe that shows
 * each. A keyframe pairs the source, where the picture lies on the sheet, with the place, where it
 * goes relative to the figure's origin; InView mirrors both for the views that are not drawn.
 */
#include "sample/art/figures/sheet.h"

#include <cmath>
#include <stdexcept>

namespace sample::figures
{
namespace
{

// Keeps a filtered edge from picking up the neighbouring picture.
constexpr double GUTTER = 1;

SpriteBox Edges(const Box& box, double shortBy)
{
    return {float(box.x), float(box.y), float(box.x + box.width - shortBy), float(box.y + box.height - shortBy)};
}

} // namespace

Keyframe InView(Keyframe key, int view)
{
    if (view <= BACK_VIEW)
        return key;
    std::swap(key.source.left, key.source.right);
    // The place names its last pixel, not the edge after it, so pixel p mirrors to -p - 1: -10 to
    // 11 becomes -12 to 9. Pivot and anchor are points and only change sign.
    key.place = {-key.place.right - 1, key.place.top, -key.place.left - 1, key.place.bottom};
    key.pivot.x = -key.pivot.x;
    key.anchor.x = -key.anchor.x;
    key.angle = -key.angle;
    key.angleStep = -key.angleStep;
    return key;
}

SpriteBox Moved(const SpriteBox& box, Xy by)
{
    const auto [x, y] = PointOf(by);
    return {box.left + x, box.top + y, box.right + x, box.bottom + y};
}

SpritePoint PointOf(Xy at)
{
    return {float(std::round(at.x)), float(std::round(at.y))};
}

Sheet::Sheet(int width, int height) : canvas(width, height)
{
    MoveTo({0, 0, double(width), double(height)});
}

void Sheet::MoveTo(const Box& area)
{
    // Starts again at the corner of the new area; pictures already drawn stay.
    m_area = area.Inset(GUTTER);
    m_next = {};
    m_rowHeight = 0;
}

Keyframe Sheet::Reserve(const Box& bounds)
{
    if (m_next.x + bounds.width > m_area.width)
    {
        // The new row starts below the tallest picture of the last one.
        m_next = {0, m_next.y + m_rowHeight + GUTTER};
        m_rowHeight = 0;
    }
    if (m_next.y + bounds.height > m_area.height)
        throw std::length_error("A sheet of figures is full");

    const Box cell{m_area.x + m_next.x, m_area.y + m_next.y, bounds.width, bounds.height};
    m_next.x += bounds.width + GUTTER;
    m_rowHeight = std::max(m_rowHeight, bounds.height);
    // A picture 20 wide spans 20 in the source but 19 in the place.
    return {.source = Edges(cell, 0), .place = Edges(bounds, 1)};
}

Keyframe Sheet::Add(const Puppet& puppet, int view)
{
    const Keyframe key = Reserve(puppet.Bounds(view));
    const auto cell = canvas.At(Origin(key));
    puppet.Draw(canvas, view);
    return key;
}

void Sheet::Save(const std::filesystem::path& folder, const std::string& name, TxbKind kind) const
{
    // Qualified because the member Save hides the free function.
    sample::Save(folder / "Char" / (name + ".txb"), Txb(canvas.Pixels(), kind));
}

} // namespace sample::figures
