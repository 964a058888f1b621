// Each background is drawn in the coordinates of its panel, where the client's hit rectangles and texts are known.
#include "sample/art/chrome.h"
#include "sample/art/interface.h"
#include "sample/art/motifs.h"

namespace sample
{
namespace
{

// Titles are in capitals, since some have only ten pixels of height.
constexpr Lettering TITLE{.size = 9, .colour = GOLD.Lighter(0.4)};
// Aligned right, so the point passed with it is where the text ends.
constexpr Lettering LABEL{.size = 9, .colour = GOLD, .align = Align::Right};
// Also the ground of the greyed buttons in LooseButtons.
constexpr Rgba IDLE_TAB = SLATE.Darker(0.25);

void Frame(Canvas& canvas, const Box& box)
{
    Shade(canvas, box, 5, SLATE.WithAlpha(0.97), NIGHT.WithAlpha(0.97));
    // Inset by half a pixel, the outline runs through the middle of the edge pixels, which keeps a
    // thin line crisp.
    canvas.Rectangle(box.Inset(0.5), 5).Stroke(GOLD.Mixed(BRONZE, 0.3));
}

void TitledFrame(Canvas& canvas, const Box& box, std::string_view title)
{
    Frame(canvas, box);
    // The band lies over the frame, one pixel in from its outline, and the bronze line then takes
    // its last row. An empty title still leaves the band, as in List and Party.
    Shade(canvas, {box.x + 1, box.y + 1, box.width - 2, 14}, 4, STEEL, SLATE);
    canvas.Rectangle({box.x + 1, box.y + 14, box.width - 2, 1}).Fill(BRONZE);
    canvas.Text({box.Centre().x, box.y + 7.5}, title, TITLE);
}

// Around the seven-pixel square that the client tests.
void CloseButton(Canvas& canvas, Xy corner)
{
    // Moves the origin to the middle of the seven-pixel square, so the nine-pixel plate overlaps
    // it by one on each side. A corner of 247, 5 gives a plate from 246, 4 to 255, 13.
    const auto scope = canvas.At(corner + Xy{3.5, 3.5});
    canvas.Rectangle({-4.5, -4.5, 9, 9}, 2).Fill(RUBY.Darker(0.15));
    canvas.Line({{-2, -2}, {2, 2}}).Line({{2, -2}, {-2, 2}}).Stroke(CREAM, 1.3);
}

// The well lies around text that the client draws with its top-left corner there.
void Field(Canvas& canvas, std::string_view label, Xy text, double width)
{
    // The label ends seven pixels before the text, four before the well, and shares the well's
    // middle. For text at 49, 20 and width 50, the label ends at 42 and the well covers 46 to 96
    // by 19 to 35. With an empty label only the well shows.
    canvas.Text(text + Xy{-7, 7}, label, LABEL);
    Well(canvas, {text.x - 3, text.y - 1, width, 16});
}

void Cells(Canvas& canvas, Xy first)
{
    // Three rows of five: the remainder picks the column and the integer quotient the row. With
    // first at 21, 40, cell 7 is column 2 of row 1, and its well starts at 103, 73.
    for (int cell = 0; cell < 15; ++cell)
        Well(canvas, {first.x - 2 + 42 * (cell % 5), first.y - 1 + 34 * (cell / 5), 36, 30});
}

// A tall tab is drawn lying down around the origin and turned back a quarter, so its label reads
// upwards. The box 883, 2, 16, 70 becomes a plate of 70 x 16 centred on 891, 37. A square box
// counts as lying.
void Tab(Canvas& canvas, const Box& box, std::string_view label, bool chosen)
{
    const bool upright = box.height > box.width;
    const auto scope = canvas.At(box.Centre(), upright ? -TURN / 4 : 0);
    const Xy size = upright ? Xy{box.height, box.width} : Xy{box.width, box.height};
    const Box plate{-size.x / 2, -size.y / 2, size.x, size.y};
    if (chosen)
        MainButton(canvas, plate, label);
    else
        Plate(canvas, plate, label, IDLE_TAB, STEEL, SILVER.Darker(0.2));
}

void ShortCutBar(Canvas& canvas)
{
    // With no third argument the panel's own corner is 0, 0.
    const Sprite sprite(canvas, {264, 978, 318, 40});
    Frame(canvas, {0, 0, 318, 40});
    for (int slot = 0; slot < 9; ++slot)
    {
        // The nine wells start 34 apart, and the last ends at 306, which leaves room for the close
        // button at 309.
        Well(canvas, {2.0 + 34 * slot, 2, 32, 28});
        canvas.Text({18.0 + 34 * slot, 34}, "F" + std::to_string(slot + 1), {.size = 8, .colour = GOLD});
    }
    CloseButton(canvas, {309, 2});
}

void Status(Canvas& canvas)
{
    const Sprite sprite(canvas, {2, 301, 259, 172});
    TitledFrame(canvas, {0, 0, 259, 172}, "STATUS");
    CloseButton(canvas, {247, 5});
    Field(canvas, "Level", {49, 20}, 50);
    Field(canvas, "Title", {150, 20}, 100);
    constexpr std::string_view STATS[] = {"STR", "DEX", "INT", "VIT"};
    constexpr std::string_view VALUES[] = {"Attack", "Guard", "Aim", "Dodge"};
    // Both arrays run in row order and need four entries each; the rows start at 41, 61, 81 and
    // 101.
    for (int row = 0; row < 4; ++row)
    {
        Field(canvas, STATS[row], {49, 41.0 + 20 * row}, 50);
        Field(canvas, VALUES[row], {141, 41.0 + 20 * row}, 42);
    }
    Field(canvas, "Magic guard", {84, 119}, 48);
    Field(canvas, "Stat points", {213, 141}, 37);
    Button(canvas, {15, 137, 79, 20}, "Edit title");
    DrawMotif(canvas, motif::Sigil, {188, 50, 60, 60}, GOLD.WithAlpha(0.6));
}

void Inventory(Canvas& canvas)
{
    constexpr std::string_view TABS[] = {"Use", "Gear", "Other"};
    for (int tab = 0; tab < 3; ++tab)
    {
        // Chosen tabs are pictures of their own, drawn with a margin of one pixel. They have the
        // same 73 x 20 size as the idle ones painted into the panel below. Each Sprite ends with
        // its pass, before the next one starts.
        const Sprite chosen(canvas, {487, 98.0 + 25 * tab, 75, 22});
        Tab(canvas, {1, 1, 73, 20}, TABS[tab], true);
    }

    const Sprite sprite(canvas, {2, 826, 259, 172});
    TitledFrame(canvas, {0, 0, 259, 172}, "ITEMS");
    CloseButton(canvas, {247, 5});
    for (int tab = 0; tab < 3; ++tab)
        Tab(canvas, {17.0 + 75 * tab, 17, 73, 20}, TABS[tab], false);
    Cells(canvas, {21, 40});
    Field(canvas, "Gold", {66, 144}, 66);
    Field(canvas, "", {173, 144}, 76);
}

void Equipment(Canvas& canvas)
{
    const Sprite sprite(canvas, {2, 476, 259, 172});
    TitledFrame(canvas, {0, 0, 259, 172}, "EQUIPMENT");
    CloseButton(canvas, {244, 3});
    constexpr std::string_view LEFT_SIDE[] = {"Head", "Body", "Weapon", "Ring", "Feet"};
    constexpr std::string_view RIGHT_SIDE[] = {"Back", "Shield", "", "Ring", "Hands"};
    // Rows step by the height of the wells, so these join into two columns. The empty name on the
    // right still gets its well.
    for (int row = 0; row < 5; ++row)
    {
        const double y = 16 + 28 * row;
        Well(canvas, {77, y, 32, 28});
        Well(canvas, {149, y, 32, 28});
        canvas.Text({23, y + 7}, LEFT_SIDE[row], {.size = 9, .colour = GOLD, .align = Align::Left});
        canvas.Text({236, y + 7}, RIGHT_SIDE[row], LABEL);
    }
    // The figure is symmetrical about x = 129, midway between the two columns of wells. Move its
    // parts together.
    canvas.Circle({129, 46}, 10).Rectangle({118, 59, 22, 42}, 7).Fill(STEEL.WithAlpha(0.6));
    canvas.Line({{115, 64}, {113, 92}}).Line({{143, 64}, {145, 92}}).Stroke(STEEL.WithAlpha(0.6), 5);
    canvas.Line({{124, 105}, {123, 134}}).Line({{134, 105}, {135, 134}}).Stroke(STEEL.WithAlpha(0.6), 8);
}

void Trade(Canvas& canvas)
{
    // Both sides use the same grid of cells, 157 pixels apart; the wells are the same ones
    // Inventory has.
    const Sprite sprite(canvas, {524, 301, 257, 328});
    TitledFrame(canvas, {0, 0, 257, 328}, "TRADE");
    canvas.Text({27, 24}, "They offer", CAPTION);
    Cells(canvas, {29, 33});
    Field(canvas, "Gold", {70, 139}, 76);
    Field(canvas, "", {173, 139}, 76);
    canvas.Text({27, 180}, "You offer", CAPTION);
    Cells(canvas, {29, 190});
    Field(canvas, "Gold", {70, 297}, 76);
    Button(canvas, {195, 293, 41, 21}, "Cancel");
}

void List(Canvas& canvas)
{
    // This panel's coordinates start at 0, 2, so the frame does too, and the first row at 18 is 16
    // pixels below the frame's top.
    const Sprite sprite(canvas, {264, 647, 257, 328}, {0, 2});
    TitledFrame(canvas, {0, 2, 257, 328}, "");
    for (int row = 0; row < 8; ++row)
        Well(canvas, {17, 18.0 + 32 * row, 208, 32});
}

void Store(Canvas& canvas)
{
    const Sprite sprite(canvas, {264, 301, 257, 170});
    // Uses the window style without a title band, so the name is written on it as text.
    Window(canvas, {0, 0, 257, 170});
    canvas.Text({128, 30}, "Store", {.size = 15, .colour = GOLD.Lighter(0.4), .serif = true});
    MainButton(canvas, {102, 136, 45, 17}, "Buy");
    MainButton(canvas, {150, 136, 41, 17}, "Sell");
    Button(canvas, {194, 136, 44, 17}, "Leave");
}

void Dialog(Canvas& canvas)
{
    const Sprite sprite(canvas, {264, 474, 257, 170});
    Window(canvas, {0, 0, 257, 170});
}

void PlayerInfo(Canvas& canvas)
{
    const Sprite sprite(canvas, {621, 2, 259, 172});
    TitledFrame(canvas, {0, 0, 259, 172}, "PROFILE");
    CloseButton(canvas, {247, 5});
    Stage(canvas, {65, 105});
    canvas.Text({143, 29}, "HP", LABEL);
    Well(canvas, {146, 22, 87, 14});
    constexpr std::string_view ROWS[] = {"Guild", "Group", "Class", "Race", "Level"};
    for (int row = 0; row < 5; ++row)
        Field(canvas, ROWS[row], {151, 41.0 + 18 * row}, row < 3 ? 100 : 48);
    Field(canvas, "", {21, 137}, 96);
    Button(canvas, {117, 133, 41, 21}, "Friend");
    Button(canvas, {159, 133, 41, 21}, "Party");
    Button(canvas, {201, 133, 41, 21}, "Guild");
    Button(canvas, {201, 107, 41, 21}, "Trade");
}

void Party(Canvas& canvas)
{
    // The chosen tabs are placed directly in the texture, so they must be drawn before the Sprites
    // below take effect.
    Tab(canvas, {883, 2, 16, 70}, "Friends", true);
    Tab(canvas, {902, 2, 16, 70}, "Party", true);
    {
        // The inner braces end this Sprite before the panel's begins. Its contents keep the
        // panel's coordinates, to the right of the list's well, which ends at 188.
        const Sprite options(canvas, {577, 122, 35, 59}, {206, 95});
        canvas.Text({223, 104}, "Loot", {.size = 9, .colour = GOLD});
        Well(canvas, {216, 111, 14, 13});
        canvas.Text({223, 134}, "Exp", {.size = 9, .colour = GOLD});
        Well(canvas, {216, 141, 14, 13});
    }

    const Sprite sprite(canvas, {2, 651, 259, 172});
    TitledFrame(canvas, {0, 0, 259, 172}, "");
    CloseButton(canvas, {247, 5});
    Tab(canvas, {14, 16, 16, 70}, "Friends", false);
    Tab(canvas, {14, 88, 16, 70}, "Party", false);
    Well(canvas, {32, 34, 156, 124});
}

// The buttons form two groups of three, 25 pixels apart within a group, which leaves four between
// them.
void Guild(Canvas& canvas)
{
    const Sprite sprite(canvas, {523, 631, 261, 332});
    TitledFrame(canvas, {0, 0, 261, 332}, "GUILD");
    CloseButton(canvas, {247, 5});
    Field(canvas, "Name", {62, 22}, 152);
    Field(canvas, "Leader", {62, 41}, 152);
    Well(canvas, {19, 58, 157, 260});
    const std::pair<double, std::string_view> buttons[] = {{62, "Expel"},  {87, "Reload"},   {112, "Notice"},
                                                           {237, "Leave"}, {262, "Pass on"}, {287, "Disband"}};
    for (const auto& [y, label] : buttons)
        Button(canvas, {199, y, 41, 21}, label);
}

void AmountBox(Canvas& canvas)
{
    const Sprite sprite(canvas, {784, 301, 153, 77});
    Frame(canvas, {0, 0, 153, 77});
    CloseButton(canvas, {141, 4});
    Well(canvas, {17, 28, 121, 14});
    MainButton(canvas, {40, 44, 49, 20}, "OK");
    Button(canvas, {90, 44, 48, 20}, "Cancel");
}

void GameMenu(Canvas& canvas)
{
    {
        // Resume has the same box as Respawn below, 42, 18, 67, 12, but is stored apart, so either
        // can appear at that place in the menu.
        const Sprite whileAlive(canvas, {416, 286, 105, 12}, {23, 18});
        Button(canvas, {42, 18, 67, 12}, "Resume");
    }
    const Sprite sprite(canvas, {784, 381, 153, 77});
    TitledFrame(canvas, {0, 0, 153, 77}, "MENU");
    CloseButton(canvas, {141, 5});
    MainButton(canvas, {42, 18, 67, 12}, "Respawn");
    Button(canvas, {42, 34, 67, 12}, "Log out");
    Button(canvas, {42, 51, 67, 12}, "Quit");
}

// A box in the texture and the text that goes in or beside it. The label only refers to its
// characters, so it must come from something that lasts, such as a literal.
struct Labelled
{
    Box box;
    std::string_view label;
};

// Nothing here sets up a Sprite: the boxes are places in the texture. The greyed row differs from
// the others only in its colours, so all three loops share the one type.
void LooseButtons(Canvas& canvas)
{
    constexpr Labelled MAIN[] = {{{577, 2, 41, 21}, "Confirm"}, {{577, 74, 41, 21}, "OK"}, {{577, 184, 41, 21}, "Mix"}};
    constexpr Labelled PLAIN[] = {{{577, 98, 41, 21}, "Cancel"}, {{487, 2, 41, 21}, "Reload"},
                                  {{487, 26, 41, 21}, "Add"},    {{487, 50, 41, 21}, "Remove"},
                                  {{487, 74, 41, 21}, "Create"}, {{531, 2, 41, 21}, "Expel"},
                                  {{531, 26, 41, 21}, "Leave"}};
    constexpr Labelled GREYED[] = {
        {{577, 208, 41, 21}, "Expel"}, {{577, 232, 41, 21}, "Pass on"}, {{577, 256, 41, 21}, "Disband"}};
    for (const auto& [box, label] : MAIN)
        MainButton(canvas, box, label);
    for (const auto& [box, label] : PLAIN)
        Button(canvas, box, label);
    for (const auto& [box, label] : GREYED)
        Plate(canvas, box, label, IDLE_TAB, SLATE, STEEL);
    CloseButton(canvas, {477 + 2, 229 + 4});
}

void LooseLabels(Canvas& canvas)
{
    constexpr Labelled TITLES[] = {{{495, 256, 45, 10}, "SKILLS"},
                                   {{456, 174, 45, 10}, "BUY"},
                                   {{456, 187, 45, 10}, "SELL"},
                                   {{495, 229, 45, 10}, "FRIENDS"},
                                   {{495, 242, 45, 10}, "PARTY"}};
    constexpr Labelled TAGS[] = {{{456, 199, 32, 12}, "Cost"},  {{456, 214, 32, 12}, "Gain"},
                                 {{493, 199, 34, 12}, "Gold"},  {{504, 186, 37, 10}, "Charm"},
                                 {{707, 257, 30, 18}, "Slots"}, {{707, 278, 54, 18}, "Points"}};
    // Titles are centred and held to the width of their box, so a longer word cannot run into a
    // neighbouring picture.
    for (const auto& [box, label] : TITLES)
        canvas.Text(box.Centre() - Xy{0, 0.5}, label,
                    {.size = TITLE.size, .colour = TITLE.colour, .maxWidth = box.width});
    // Tags end two pixels inside the right edge: Cost, in a box from 456 to 488, ends at 486.
    for (const auto& [box, label] : TAGS)
        canvas.Text({box.x + box.width - 2, box.Centre().y}, label, LABEL);
    // Only the first element needs to be spelled as a Box; the list takes its type from that one.
    for (const Box& well : {Box{737, 258, 47, 17}, {763, 279, 42, 17}, {621, 258, 83, 17}, {621, 277, 83, 17}})
        Well(canvas, well);
}

void Marks(Canvas& canvas)
{
    for (const Box& bar : {Box{621, 217, 211, 17}, {621, 237, 153, 17}})
        Plate(canvas, bar, "", AZURE.WithAlpha(0.6), GOLD, CREAM);
    // Part transparent, so that whatever it is laid over shows through. The size of 32 x 28 is
    // that of the wells in ShortCutBar and Equipment.
    canvas.Rectangle(Box{443, 228, 32, 28}.Inset(1), 3).Fill(GOLD.WithAlpha(0.45));
    canvas.Rectangle(Box{443, 228, 32, 28}.Inset(1), 3).Stroke(SUN, 2);
    canvas.Line({{411, 255.5}, {413, 258}, {417, 253}}).Stroke(SUN, 1.6);
    canvas.Star({438.5, 278}, 5, 6, 2.7).Fill(SUN);
    canvas.Circle({424.5, 277.5}, 3.5).Inked(LEAF.Lighter(0.2));
}

void ScrollParts(Canvas& canvas)
{
    for (const Box& track : {Box{561, 213, 5, 85}, {553, 189, 5, 109}, {569, 56, 5, 242}})
        canvas.Rectangle(track, 2).Fill(STEEL.Darker(0.25));
    Shade(canvas, {421, 237, 5, 23}, 2, SUN, BRONZE);
    // The flag doubles as 0 or 1 in the sums, so the white set lands beside the gold one: up and
    // down move from 324 to 338, left from 324 to 344 and right from 334 to 354.
    for (const bool pressed : {false, true})
    {
        const Rgba colour = pressed ? WHITE : GOLD;
        Arrow(canvas, {324.0 + 14 * pressed, 264, 11, 7}, UP, colour);
        Arrow(canvas, {324.0 + 14 * pressed, 274, 11, 7}, DOWN, colour);
        Arrow(canvas, {324.0 + 20 * pressed, 284, 7, 11}, LEFT, colour);
        Arrow(canvas, {334.0 + 20 * pressed, 284, 7, 11}, RIGHT, colour);
    }
}

} // namespace

// Everything goes onto the caller's canvas, and saving it is left to the caller. Each function
// must let its Sprites end on return, because the later ones, such as LooseButtons, count from the
// texture's corner. A new panel needs the same signature to join the list, and a box that no other
// picture uses.
void DrawPanels(Canvas& atlas)
{
    for (const auto draw : {ShortCutBar, Status, Inventory, Equipment, Trade, List, Store, Dialog, PlayerInfo, Party,
                            Guild, AmountBox, GameMenu, LooseButtons, LooseLabels, Marks, ScrollParts})
        draw(atlas);
}

} // namespace sample
