/*
 * Places and draws the balloon around a text. SpeechBox works out the inner box, and BalloonRect
 * and DrawBalloon widen it by the same margin, so the area reported matches the area drawn.
 */
#include "app/world_frame/balloon.h"

#include "render/text_renderer.h"
#include "ui/ui_sprites.h"
#include "world/actors/actor.h"

namespace
{

constexpr int MARGIN = 5;
// A box that ends here has a balloon that ends on the picture's last column.
constexpr int LAST_X = PICTURE_WIDTH - 1 - MARGIN;
constexpr int LAST_Y = PICTURE_HEIGHT - 1 - MARGIN;

} // namespace

TextBox SpeechBox(Point above, int bytes, int lines)
{
    const int width = (lines > 1 ? SPEECH_LINE_BYTES : bytes) * g_iTextCellWidth;
    const int height = lines * g_iTextCellHeight;
    // With a width of 60 and x at 20, the left edge would be -10 and becomes 5. The lower limit is
    // applied last, so a box too large for the picture runs over the right edge, not the left.
    const int left = std::max(std::min(above.x - width / 2, LAST_X - width), MARGIN);
    const int top = std::max(std::min(above.y, LAST_Y) - height, MARGIN);
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(left + width),
            static_cast<float>(top + height)};
}

Rect BalloonRect(const TextBox& box)
{
    return CoveredPixels(box.left - MARGIN, box.top - MARGIN, box.right + MARGIN, box.bottom + MARGIN);
}

void DrawBalloon(const TextBox& box, std::string_view text, u32 colour, int lineBytes, int maxLines)
{
    BindTexture(g_iExtEffectTexture);
    g_pBalloonSprite->SetCorners(box.left - MARGIN, box.top - MARGIN, box.right + MARGIN, box.bottom + MARGIN);
    g_pBalloonSprite->Draw();
    g_pTextRenderer->DrawWrappedText(TEXT_STYLE_SHADOW, Truncate(box.left), Truncate(box.top), 255, colour,
                                     g_dwTextOutlineColour, lineBytes, maxLines, text);
}

Point KeptInPicture(Point point)
{
    return {std::clamp(point.x, MARGIN, LAST_X), std::clamp(point.y, MARGIN, LAST_Y)};
}
