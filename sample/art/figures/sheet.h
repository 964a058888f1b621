// A texture that is filled row by row with pictures, each handed back as the keyframe that shows it.
#pragma once

#include "sample/art/figures/puppet.h"
#include "sample/writers/sprite_set.h"

namespace sample::figures
{

constexpr int VIEW_COUNT = 8;

// Only the views up to this one are drawn; the others are their mirror images.
constexpr int BACK_VIEW = 4;

constexpr int DrawnView(int view)
{
    return view <= BACK_VIEW ? view : VIEW_COUNT - view;
}

// What a keyframe of DrawnView(view) becomes in that view.
Keyframe InView(Keyframe key, int view);

SpriteBox Moved(const SpriteBox& box, Xy by);
SpritePoint PointOf(Xy at);

class Sheet
{
public:
    Sheet(int width, int height);

    // Further pictures go into that area. Throws when one does not fit.
    void MoveTo(const Box& area);
    Keyframe Add(const Puppet& puppet, int view);

    // For a picture of the caller's with those bounds: Reserve, then draw within canvas.At(Origin(key)).
    Keyframe Reserve(const Box& bounds);
    static Xy Origin(const Keyframe& key) { return {key.source.left - key.place.left, key.source.top - key.place.top}; }

    // As Char/<name>.txb.
    void Save(const std::filesystem::path& folder, const std::string& name, TxbKind kind = TxbKind::HighColour) const;

    Canvas canvas;

private:
    Box m_area;
    Xy m_next;
    double m_rowHeight = 0;
};

} // namespace sample::figures
