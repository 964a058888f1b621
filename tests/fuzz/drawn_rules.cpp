#include "fuzz/drawn_rules.h"

#include "app/world_frame/passes.h"
#include "common/client_state.h"
#include "common/friends.h"
#include "common/guild.h"
#include "common/party.h"
#include "fuzz/panel_visit.h"
#include "fuzz/rules.h"
#include "platform/device.h"
#include "render/images.h"
#include "render/render_device.h"
#include "render/texture_manager.h"
#include "ui/chat.h"
#include "ui/drag_drop.h"
#include "ui/mouse.h"
#include "ui/panel_table.h"
#include "ui/targeting.h"
#include "ui/ui_sprites.h"
#include "world/picking.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace
{

constexpr std::string_view DRAWN_IS_PRESSED = "drawn is pressed";
constexpr std::string_view HOVER_UNDER_CURSOR = "hover is under the cursor";

// A panel's edge is sampled this far inside it, so that a frame's rounded corner, or a sprite a pixel or two short of
// its panel's rectangle, goes unremarked; an entry's, a pixel inside.
constexpr int PANEL_INSET = 6;
constexpr int ENTRY_INSET = 1;

constexpr Rect WHOLE_SCREEN{0, 0, PICTURE_WIDTH - 1, PICTURE_HEIGHT - 1};

// Fainter than this a pixel is seen through.
constexpr u32 SEEN_ALPHA = 16;
constexpr u32 FULL_ALPHA = 255;

struct DrawnQuad
{
    Rect bounds;
    DrawnPart part;
    const Texture* texture; // only compared: it may be gone by the time the frame is looked at
    u32 alpha;              // the vertices' highest
    // Three corners, through which a point of the quad finds its place on the texture.
    std::array<Vec2, 3> corners;
    std::array<Vec2, 3> uvs;
};

std::vector<DrawnQuad> g_aDrawnQuads;
int g_iDrawnQuadsFrame = -1;

// The fuzzing game folder has every picture replaced by a small opaque one. The shapes of the interface's sprites,
// which leave much of their rectangles clear, come from the sample game's own pictures.
struct ShapedTexture
{
    const int* slot;
    std::string_view name;
    std::vector<u32> pixels; // 0xAARRGGBB
    int width = 0;
    int height = 0;
    bool tried = false;
    const Texture* texture = nullptr;
};

std::array<ShapedTexture, 2> g_aShapedTextures{
    {{&g_iInterFaceTexture, "InterFace"}, {&g_iExtEffectTexture, "ExtEffect"}}};

void LoadShape(ShapedTexture& shaped)
{
    const std::string copy = "Texture\\Drawn" + std::string(shaped.name) + ".txb";
    const fs::path original = fs::path(BUILD_FOLDER) / "sample-game" / "Texture" / (std::string(shaped.name) + ".txb");
    std::error_code error;
    fs::copy_file(original, fs::path("Texture") / ("Drawn" + std::string(shaped.name) + ".txb"),
                  fs::copy_options::overwrite_existing, error);
    if (const std::optional<Image> image = LoadTxbImage(copy, PixelFormat::A8R8G8B8))
    {
        shaped.width = image->width;
        shaped.height = image->height;
        shaped.pixels.resize(image->pixels.size() / sizeof(u32));
        std::memcpy(shaped.pixels.data(), image->pixels.data(), shaped.pixels.size() * sizeof(u32));
    }
}

// Which of the device's textures stand for the shaped ones now.
void FindShapedTextures()
{
    for (ShapedTexture& shaped : g_aShapedTextures)
    {
        if (!std::exchange(shaped.tried, true))
            LoadShape(shaped);
        shaped.texture = BindTexture(*shaped.slot) ? g_pDevice->GetTexture(0) : nullptr;
    }
}

// Whether the quad leaves the pixel unseen: its colour, or the shape of its sprite, is clear there. The fuzzing game's
// own pictures are opaque, and so are the textures that the client makes, the letters' among them: a letter's cell
// counts as drawn.
bool IsClearAt(const DrawnQuad& quad, Point at)
{
    if (quad.alpha < SEEN_ALPHA)
        return true;
    const auto shaped = std::ranges::find(g_aShapedTextures, quad.texture, &ShapedTexture::texture);
    if (!quad.texture || shaped == g_aShapedTextures.end() || shaped->width == 0)
        return false;
    const Vec2 d{static_cast<float>(at.x) + 0.5f - quad.corners[0].x,
                 static_cast<float>(at.y) + 0.5f - quad.corners[0].y};
    const Vec2 e1{quad.corners[1].x - quad.corners[0].x, quad.corners[1].y - quad.corners[0].y};
    const Vec2 e2{quad.corners[2].x - quad.corners[0].x, quad.corners[2].y - quad.corners[0].y};
    const float det = e1.x * e2.y - e1.y * e2.x;
    if (std::fabs(det) < 1e-6f)
        return false;
    const float a = (d.x * e2.y - d.y * e2.x) / det;
    const float b = (e1.x * d.y - e1.y * d.x) / det;
    const float u = quad.uvs[0].x + a * (quad.uvs[1].x - quad.uvs[0].x) + b * (quad.uvs[2].x - quad.uvs[0].x);
    const float v = quad.uvs[0].y + a * (quad.uvs[1].y - quad.uvs[0].y) + b * (quad.uvs[2].y - quad.uvs[0].y);
    const int width = shaped->width;
    const int height = shaped->height;
    const int column = std::clamp(static_cast<int>(std::floor(u * static_cast<float>(width))), 0, width - 1);
    const int row = std::clamp(static_cast<int>(std::floor(v * static_cast<float>(height))), 0, height - 1);
    const u32 texel =
        shaped->pixels[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)];
    return (texel >> 24) * quad.alpha / FULL_ALPHA < SEEN_ALPHA;
}

bool IsLatestFrame()
{
    return g_iDrawnQuadsFrame == g_nDrawnFrames;
}

// The quads by the squares of the screen that they touch, in drawing order, so that a point looks only at its own.
constexpr int GRID_SQUARE = 32;
constexpr int GRID_COLUMNS = (PICTURE_WIDTH + GRID_SQUARE - 1) / GRID_SQUARE;
constexpr int GRID_ROWS = (PICTURE_HEIGHT + GRID_SQUARE - 1) / GRID_SQUARE;

std::array<std::vector<u32>, static_cast<size_t>(GRID_COLUMNS* GRID_ROWS)> g_aQuadGrid;
int g_iGridFrame = -1;
size_t g_nGridQuads = 0;

size_t GridCellOf(Point at)
{
    return static_cast<size_t>(at.y / GRID_SQUARE * GRID_COLUMNS + at.x / GRID_SQUARE);
}

void IndexQuads()
{
    if (g_iGridFrame == g_iDrawnQuadsFrame && g_nGridQuads == g_aDrawnQuads.size())
        return;
    for (std::vector<u32>& square : g_aQuadGrid)
        square.clear();
    for (u32 index = 0; index < g_aDrawnQuads.size(); ++index)
    {
        const Rect& b = g_aDrawnQuads[index].bounds;
        const Rect on{std::max(b.left, 0), std::max(b.top, 0), std::min(b.right, PICTURE_WIDTH - 1),
                      std::min(b.bottom, PICTURE_HEIGHT - 1)};
        for (int row = on.top / GRID_SQUARE; on.top <= on.bottom && row <= on.bottom / GRID_SQUARE; ++row)
        {
            for (int column = on.left / GRID_SQUARE; on.left <= on.right && column <= on.right / GRID_SQUARE; ++column)
                g_aQuadGrid[static_cast<size_t>(row * GRID_COLUMNS + column)].push_back(index);
        }
    }
    g_iGridFrame = g_iDrawnQuadsFrame;
    g_nGridQuads = g_aDrawnQuads.size();
}

// The pixels whose centres the quad covers. A sprite placed from a fuzzed file may lie anywhere: an edge far beyond the
// picture is as good as one a picture's width beyond it, and a quad with a corner that is no number covers nothing.
Rect CoveredPixels(const SpriteQuad& quad)
{
    static constexpr float EDGE_LIMIT = 2.0f * PICTURE_WIDTH;
    const auto isNumber = [](const SpriteVertex& vertex)
    { return !std::isnan(vertex.pos.x) && !std::isnan(vertex.pos.y); };
    if (!std::ranges::all_of(quad, isNumber))
        return {0, 0, -1, -1};
    const auto [left, right] = std::minmax({quad[0].pos.x, quad[1].pos.x, quad[2].pos.x, quad[3].pos.x});
    const auto [top, bottom] = std::minmax({quad[0].pos.y, quad[1].pos.y, quad[2].pos.y, quad[3].pos.y});
    const auto first = [](float edge)
    { return static_cast<int>(std::ceil(std::clamp(edge, -EDGE_LIMIT, EDGE_LIMIT) - 0.5f)); };
    return {first(left), first(top), first(right) - 1, first(bottom) - 1};
}

void KeepQuad(const SpriteQuad& quad, const Texture* texture)
{
    if (!IsLatestFrame())
    {
        g_aDrawnQuads.clear();
        g_iDrawnQuadsFrame = g_nDrawnFrames;
    }
    const Rect pixels = CoveredPixels(quad);
    if (pixels.right < pixels.left || pixels.bottom < pixels.top)
        return;
    const auto alphaOf = [](const SpriteVertex& vertex) { return vertex.colour >> 24; };
    g_aDrawnQuads.push_back(
        {.bounds = pixels,
         .part = g_DrawingPart,
         .texture = texture,
         .alpha = std::max({alphaOf(quad[0]), alphaOf(quad[1]), alphaOf(quad[2]), alphaOf(quad[3])}),
         .corners = {{{quad[0].pos.x, quad[0].pos.y}, {quad[1].pos.x, quad[1].pos.y}, {quad[2].pos.x, quad[2].pos.y}}},
         .uvs = {{quad[0].uv, quad[1].uv, quad[2].uv}}});
}

bool TakesNothing(DrawnLayer layer)
{
    return layer == DrawnLayer::Shade || layer == DrawnLayer::Overlay;
}

// A panel takes presses within its rectangle alone, so what it draws beyond it, such as the end of a long text, is seen
// through. The main bar and the chat area are not panels of the stack and are taken as drawn.
bool IsBeyondItsPanel(const DrawnPart& part, Point at)
{
    if (part.layer != DrawnLayer::Panel || part.panel == CnltMain || part.panel == CnltChatLog)
        return false;
    const PanelRect& size = g_aPanelDefaultRect[part.panel];
    return !Rect{0, 0, size.width, size.height}.MovedBy(g_aPanelState[part.panel].Origin()).Contains(at);
}

bool IsPanelOf(const DrawnPart& part, PanelId panel)
{
    return part.layer == DrawnLayer::Panel && part.panel == panel;
}

// The panel that should take a press where the part is drawn on top. The minimap and the status icons belong to the
// HUD, which takes their presses.
PanelId TakerOf(const DrawnPart& part)
{
    switch (part.layer)
    {
    case DrawnLayer::Panel: return part.panel;
    case DrawnLayer::MiniMap:
    case DrawnLayer::StatusIcons: return CnltMain;
    default: return CnltNone;
    }
}

std::string NameOf(PanelId id)
{
    return id == CnltNone ? std::string("the world") : std::string(g_aPanelInfo[id].name);
}

std::string NameOf(const DrawnPart& part)
{
    switch (part.layer)
    {
    case DrawnLayer::World: return "the world";
    case DrawnLayer::MiniMap: return "the minimap";
    case DrawnLayer::StatusIcons: return "a status icon";
    case DrawnLayer::Panel:
        return part.entry == NO_ENTRY ? NameOf(part.panel)
                                      : NameOf(part.panel) + " entry " + std::to_string(part.entry);
    default: return "an overlay";
    }
}

std::string Where(Point at)
{
    return "at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")";
}

Point CentreOf(const Rect& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

Rect Inset(const Rect& rect, int by)
{
    return {rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

// The centre and the corners; the top right one, where a close button lies, last.
std::array<Point, 5> SamplesOf(const Rect& rect)
{
    return {{CentreOf(rect),
             {rect.left, rect.top},
             {rect.left, rect.bottom},
             {rect.right, rect.bottom},
             {rect.right, rect.top}}};
}

Rect HitRectOf(PanelId id)
{
    const PanelState& state = g_aPanelState[id];
    const PanelRect& size = g_aPanelDefaultRect[id];
    return Rect{0, 0, size.width - 1, size.height - 1}.MovedBy(state.Origin());
}

// The union of what the part drew, or nothing.
std::optional<Rect> BoundsOf(DrawnLayer layer, PanelId panel = CnltNone)
{
    std::optional<Rect> bounds;
    for (const DrawnQuad& quad : g_aDrawnQuads)
    {
        if (quad.part.layer != layer || (layer == DrawnLayer::Panel && quad.part.panel != panel))
            continue;
        const Rect& b = quad.bounds;
        bounds = bounds ? Rect{std::min(bounds->left, b.left), std::min(bounds->top, b.top),
                               std::max(bounds->right, b.right), std::max(bounds->bottom, b.bottom)}
                        : b;
    }
    return bounds;
}

// Whether the world, at the cursor, names or walks to what lies beneath.
bool WorldTakesCursor()
{
    return g_iPickKind != PICK_NONE || g_bGroundPicked;
}

// A disagreement that goes away within this many pixels, in any of the four directions, is a sprite's edge or rounded
// corner against the edge of a rectangle that takes presses, and is not counted.
constexpr int EDGE_PIXELS = 2;

// Whether the test fails at the point and at each of its neighbours that far away.
template <typename Test>
bool FailsAround(Point at, Test fails)
{
    constexpr std::array<Point, 5> AROUND{
        {{0, 0}, {EDGE_PIXELS, 0}, {-EDGE_PIXELS, 0}, {0, EDGE_PIXELS}, {0, -EDGE_PIXELS}}};
    return std::ranges::all_of(AROUND, [&](Point step) { return fails(at + step); });
}

void CheckPressAt(Point at, bool atCursor)
{
    if (!WHOLE_SCREEN.Contains(at))
        return;
    const DrawnPart drawn = DrawnAt(at);
    const PanelId reached = HoverPanelAt(at);
    const auto notDrawn = [](Point near) { return HoverPanelAt(near) != TakerOf(DrawnAt(near)); };
    if (FailsAround(at, notDrawn))
        BreakRule(DRAWN_IS_PRESSED,
                  Where(at) + " the frame drew " + NameOf(drawn) + " on top, and a press reaches " + NameOf(reached));
    const auto overInterface = [](Point near) { return DrawnAt(near).layer != DrawnLayer::World; };
    if (atCursor && reached == CnltNone && !g_bTargeting && WorldTakesCursor() && FailsAround(at, overInterface))
        BreakRule(DRAWN_IS_PRESSED,
                  Where(at) + " the frame drew " + NameOf(drawn) + " on top, and a press reaches the world beneath it");
}

void CheckPressesReachWhatIsDrawn(bool withCursor)
{
    if (!IsLatestFrame() || g_iClientScreen != SCREEN_IN_WORLD)
        return;
    FindShapedTextures();
    for (const PanelId id : PanelStack())
    {
        for (const Point at : SamplesOf(Inset(HitRectOf(id), PANEL_INSET)))
            CheckPressAt(at, false);
    }
    const std::array<std::optional<Rect>, 4> hud{BoundsOf(DrawnLayer::Panel, CnltMain),
                                                 BoundsOf(DrawnLayer::Panel, CnltChatLog),
                                                 BoundsOf(DrawnLayer::MiniMap), BoundsOf(DrawnLayer::StatusIcons)};
    for (const std::optional<Rect>& bounds : hud)
    {
        if (!bounds)
            continue;
        for (const Point at : SamplesOf(Inset(*bounds, PANEL_INSET)))
            CheckPressAt(at, false);
    }
    if (withCursor)
        CheckPressAt(CursorPos(), true);
}

// How a panel shows what a press over its entries reaches. Where it draws no entry, a panel that is strict takes none;
// the dialogs' hover may name a choice that is not offered, which a press then passes by.
enum class Reach
{
    Hover,  // the hover value that a move there sets
    Select, // the selection that a press there makes
};

struct EntryReader
{
    PanelId panel;
    Reach reach;
    bool strict;
};

constexpr EntryReader ENTRY_READERS[] = {
    {CnltItem, Reach::Hover, true},         {CnltTradeLeft, Reach::Hover, false},
    {CnltTradeRight, Reach::Hover, false},  {CnltComposite, Reach::Hover, false},
    {CnltEventSelect, Reach::Hover, false}, {CnltAskGuildName, Reach::Hover, false},
    {CnltPartyInfo, Reach::Select, true},   {CnltGuildInfo, Reach::Select, true},
};

const EntryReader* ReaderOf(PanelId panel)
{
    const auto* reader = std::ranges::find(ENTRY_READERS, panel, &EntryReader::panel);
    return reader != std::end(ENTRY_READERS) ? reader : nullptr;
}

int& SelectionOf(PanelId panel)
{
    if (panel == CnltGuildInfo)
        return g_iSelectedGuildMember;
    return g_bFriendListMode ? g_iSelectedFriend : g_iSelectedPartyMember;
}

int ReachedEntry(const EntryReader& reader, Point at)
{
    if (reader.reach == Reach::Hover)
    {
        MoveMouseTo(at);
        return g_aPanelState[reader.panel].m_iHover;
    }
    PressMouseAt(MessageType::LeftDown, MessageType::LeftUp, at);
    BringPanelToTop(reader.panel);
    const int selected = SelectionOf(reader.panel);
    if (IsPanelOpen(reader.panel))
        DrawPanel(reader.panel);
    return selected;
}

// An entry is sampled a little inside what it drew first, its icon, mark or first line, since hovering uses slightly
// smaller cells than are drawn and a text of several lines runs on below its row. Rows are sampled down their left
// edge too, where a list whose rows are spaced unlike its drawing shows it first.
constexpr Point FIRST_SAMPLE_OFFSET{8, 6};
constexpr int FIRST_LINE_HEIGHT = 14;

std::vector<Point> SamplesOfEntry(const EntryReader& reader, const DrawnEntryBox& box)
{
    const Point start = Point{box.first.left, box.first.top} + FIRST_SAMPLE_OFFSET;
    if (reader.reach == Reach::Hover)
        return {start};
    const int bottom = std::min(box.first.bottom, box.first.top + FIRST_LINE_HEIGHT - 1);
    return {start,
            {box.first.left + ENTRY_INSET, box.first.top + ENTRY_INSET},
            {box.first.left + ENTRY_INSET, bottom - ENTRY_INSET}};
}

// The entry whose drawn box holds the point, when only one does.
std::optional<int> EntryBoxAt(const std::vector<DrawnEntryBox>& boxes, Point at)
{
    std::optional<int> entry;
    for (const DrawnEntryBox& box : boxes)
    {
        if (!box.bounds.Contains(at))
            continue;
        if (entry)
            return std::nullopt;
        entry = box.entry;
    }
    return entry;
}

// Whether the entry is what the panel shows there, with nothing else of the frame on top: a row anywhere in its box,
// the panel between its mark and its letters included; a cell or a choice only where it drew itself.
bool ShowsEntry(const EntryReader& reader, const std::vector<DrawnEntryBox>& boxes, int entry, Point at)
{
    const DrawnPart drawn = DrawnAt(at);
    const bool inRow = reader.reach == Reach::Select && drawn.entry == NO_ENTRY;
    return IsPanelOf(drawn, reader.panel) && (drawn.entry == entry || inRow) && EntryBoxAt(boxes, at) == entry;
}

// A row spans its list from side to side, though it draws only as far as its name goes.
bool IsOnAnyEntry(const EntryReader& reader, const std::vector<DrawnEntryBox>& boxes, Point at)
{
    const auto holds = [&](const DrawnEntryBox& box)
    {
        return reader.reach == Reach::Select ? at.y >= box.bounds.top && at.y <= box.bounds.bottom
                                             : box.bounds.Contains(at);
    };
    return std::ranges::any_of(boxes, holds);
}

void CheckDrawnEntries(const EntryReader& reader)
{
    const std::vector<DrawnEntryBox> boxes = DrawnEntries(reader.panel);
    const int firstRow = g_aPanelState[reader.panel].m_iFirstRow;
    for (const DrawnEntryBox& box : boxes)
    {
        for (const Point at : SamplesOfEntry(reader, box))
        {
            // A press that scrolled or closed the list leaves the rest to the next visit.
            if (!IsPanelOpen(reader.panel) || g_aPanelState[reader.panel].m_iFirstRow != firstRow)
                return;
            if (!ShowsEntry(reader, boxes, box.entry, at) || HoverPanelAt(at) != reader.panel)
                continue; // covered, or the panel's own place is for the check without presses
            if (const int reached = ReachedEntry(reader, at); reached != box.entry)
                BreakRule(DRAWN_IS_PRESSED, Where(at) + " " + NameOf(reader.panel) + " drew entry " +
                                                std::to_string(box.entry) + ", and a press there reaches entry " +
                                                std::to_string(reached));
        }
    }
}

// Where rows would follow the last one drawn, spaced as the drawn ones are, down to the panel's bottom; and the
// panel's centre.
std::vector<Point> PlacesOfMissingRows(PanelId panel)
{
    const Rect rect = Inset(HitRectOf(panel), PANEL_INSET);
    std::vector<Point> places{CentreOf(rect)};
    const std::vector<DrawnEntryBox> boxes = DrawnEntries(panel);
    if (boxes.empty())
        return places;
    const Rect& last = boxes.back().bounds;
    const int step = boxes.size() > 1 ? last.top - boxes[boxes.size() - 2].bounds.top : last.bottom - last.top + 1;
    for (Point at = CentreOf(last) + Point{0, step}; step > 0 && at.y <= rect.bottom; at.y += step)
        places.push_back(at);
    return places;
}

// How many entries the list of the panel holds, for a list whose press selects.
int ListedCount(PanelId panel)
{
    if (panel == CnltGuildInfo)
        return g_Guild.memberCount;
    if (panel == CnltPartyInfo)
        return g_bFriendListMode ? g_nFriends : g_Party.memberCount;
    return 0;
}

// An entry that the list holds but that drew nothing, such as a friend whose name is blank, has no place on the frame
// to be compared with, so a press that reaches it where nothing is drawn is not judged. One that drew elsewhere is, and
// so is one past the list's end.
bool IsBlankListedEntry(const EntryReader& reader, const std::vector<DrawnEntryBox>& boxes, int entry)
{
    return reader.reach == Reach::Select && entry >= 0 && entry < ListedCount(reader.panel) &&
           std::ranges::find(boxes, entry, &DrawnEntryBox::entry) == boxes.end();
}

// A cell of a grid whose icon shows nothing, since the data has no picture for it, still holds its item and draws its
// count: a move over the rest of the cell names that item. Whether each cell is reached where it drew is judged over
// the entries.
constexpr int ICON_SIZE = 32;

bool IsInCellOfDrawnEntry(const EntryReader& reader, const std::vector<DrawnEntryBox>& boxes, int entry, Point at)
{
    if (reader.reach != Reach::Hover)
        return false;
    const auto box = std::ranges::find(boxes, entry, &DrawnEntryBox::entry);
    if (box == boxes.end())
        return false;
    const Rect& drew = box->bounds;
    return Rect{drew.right - ICON_SIZE, drew.bottom - ICON_SIZE, drew.right, drew.bottom}.Contains(at);
}

void CheckNoEntryTaken(const EntryReader& reader)
{
    for (const Point at : PlacesOfMissingRows(reader.panel))
    {
        const std::vector<DrawnEntryBox> boxes = DrawnEntries(reader.panel);
        if (!IsPanelOpen(reader.panel) || !IsPanelOf(DrawnAt(at), reader.panel) || IsOnAnyEntry(reader, boxes, at) ||
            HoverPanelAt(at) != reader.panel)
            continue;
        const int before = reader.reach == Reach::Select ? SelectionOf(reader.panel) : NO_ENTRY;
        const int reached = ReachedEntry(reader, at);
        if (reached != NO_ENTRY && reached != before && !IsBlankListedEntry(reader, boxes, reached) &&
            !IsInCellOfDrawnEntry(reader, boxes, reached, at))
            BreakRule(DRAWN_IS_PRESSED, Where(at) + " " + NameOf(reader.panel) + " drew no entry, and a press there " +
                                            "reaches entry " + std::to_string(reached));
    }
}

// While the left button moves a panel or its thumb nothing is hovered, and a warp is still to be answered.
bool IsMovingPanel()
{
    return (IsLeftHeld() && !g_bDragging && g_iGrabbedPanel > CnltNone) || g_bCursorWarped || g_bChatThumbDrag;
}

} // namespace

void WatchDrawnParts()
{
    g_pScreenQuadWatcher = KeepQuad;
}

DrawnPart DrawnAt(Point at)
{
    if (!IsLatestFrame() || !WHOLE_SCREEN.Contains(at))
        return {};
    IndexQuads();
    const std::vector<u32>& quads = g_aQuadGrid[GridCellOf(at)];
    for (auto index = quads.rbegin(); index != quads.rend(); ++index)
    {
        const DrawnQuad& quad = g_aDrawnQuads[*index];
        if (!TakesNothing(quad.part.layer) && quad.bounds.Contains(at) && !IsBeyondItsPanel(quad.part, at) &&
            !IsClearAt(quad, at))
            return quad.part;
    }
    return {};
}

std::vector<DrawnEntryBox> DrawnEntries(PanelId panel)
{
    std::vector<DrawnEntryBox> boxes;
    if (!IsLatestFrame())
        return boxes;
    for (const DrawnQuad& quad : g_aDrawnQuads)
    {
        if (!IsPanelOf(quad.part, panel) || quad.part.entry == NO_ENTRY)
            continue;
        const auto box = std::ranges::find(boxes, quad.part.entry, &DrawnEntryBox::entry);
        if (box == boxes.end())
        {
            boxes.push_back({quad.part.entry, quad.bounds, quad.bounds});
            continue;
        }
        Rect& b = box->bounds;
        b = {std::min(b.left, quad.bounds.left), std::min(b.top, quad.bounds.top), std::max(b.right, quad.bounds.right),
             std::max(b.bottom, quad.bounds.bottom)};
    }
    return boxes;
}

void CheckPressesReachWhatIsDrawn()
{
    CheckPressesReachWhatIsDrawn(true);
}

void CheckPressesReachEntries(PanelId panel)
{
    const EntryReader* reader = ReaderOf(panel);
    if (!reader || !IsPanelOpen(panel) || g_iClientScreen != SCREEN_IN_WORLD)
        return;
    FindShapedTextures();
    CheckDrawnEntries(*reader);
    if (reader->strict)
        CheckNoEntryTaken(*reader);
}

void CheckHoverUnderCursor()
{
    if (!IsLatestFrame() || g_iClientScreen != SCREEN_IN_WORLD || IsMovingPanel())
        return;
    const Point at = CursorPos();
    if (!WHOLE_SCREEN.Contains(at))
        return;
    FindShapedTextures();
    const DrawnPart drawn = DrawnAt(at);
    // A hover that a press would also find is judged as the press is, edges and all.
    const auto notDrawn = [](Point near) { return HoverPanelAt(near) != TakerOf(DrawnAt(near)); };
    if (g_iHoverPanel != TakerOf(drawn) && (g_iHoverPanel != HoverPanelAt(at) || FailsAround(at, notDrawn)))
        BreakRule(HOVER_UNDER_CURSOR, Where(at) + " the frame drew " + NameOf(drawn) + " under the cursor, and " +
                                          NameOf(g_iHoverPanel) + " is hovered");
    const auto overInterface = [](Point near) { return DrawnAt(near).layer != DrawnLayer::World; };
    if (!g_bTargeting && g_iPickKind != PICK_NONE && FailsAround(at, overInterface))
        BreakRule(HOVER_UNDER_CURSOR, Where(at) + " the frame drew " + NameOf(drawn) +
                                          " under the cursor, and the cursor names a thing in the world beneath it");
}

void CheckHoverOnTopPanel(PanelId panel)
{
    const Point at = CursorPos();
    if (!IsLatestFrame() || g_iClientScreen != SCREEN_IN_WORLD || IsMovingPanel() || !WHOLE_SCREEN.Contains(at))
        return;
    FindShapedTextures();
    const DrawnPart drawn = DrawnAt(at);
    if (IsPanelOf(drawn, panel) && HoverPanelAt(at) == panel && g_iHoverPanel != panel)
        BreakRule(HOVER_UNDER_CURSOR, Where(at) + " the frame drew " + NameOf(drawn) + " under the cursor, and " +
                                          NameOf(g_iHoverPanel) + " is hovered");
}

void CheckDrawnRules()
{
    WatchDrawnParts();
    if (g_iClientScreen != SCREEN_IN_WORLD)
        return;
    CheckPressesReachWhatIsDrawn(true);
    CheckHoverUnderCursor();
}
