// Every item is drawn upright around the origin, in pixels; long ones are then laid along the icon's diagonal.
#include "sample/art/icons.h"

#include "sample/catalogue.h"

#include <algorithm>

namespace sample
{
namespace
{

// The dark line is 2 wider than the coloured one, which leaves an edge of 1 all along. The default
// draws 4 and then 2.
void Rod(Canvas& canvas, Xy from, Xy to, const Rgba& colour, double width = 2)
{
    canvas.Line({from, to}).Stroke(INK, width + 2);
    canvas.Line({from, to}).Stroke(colour, width);
}

void Shine(Canvas& canvas, Xy centre, double radius)
{
    canvas.Glow(centre, radius, WHITE.WithAlpha(0.9));
}

void Blade(Canvas& canvas, double length, double halfWidth, const Rgba& metal)
{
    // Tip and guard lie length apart, shifted up by 3 to leave room for the grip: a length of 24
    // puts the tip at -15, the guard at 9 and the end of the grip at 14.
    const double tip = -length / 2 - 3;
    const double guard = length / 2 - 3;
    Rod(canvas, {0, guard}, {0, guard + 5}, WOOD);
    canvas.Polygon({{0, tip}, {halfWidth, tip + 4}, {halfWidth, guard}, {-halfWidth, guard}, {-halfWidth, tip + 4}})
        .Inked(metal);
    canvas.Polygon({{0, tip}, {halfWidth, tip + 4}, {halfWidth, guard}, {0, guard}}).Fill(metal.Darker(0.25));
    Rod(canvas, {-halfWidth - 2, guard}, {halfWidth + 2, guard}, GOLD);
}

void Dagger(Canvas& canvas, const Rgba& colour)
{
    Blade(canvas, 15, 2, colour);
}

void Sword(Canvas& canvas, const Rgba& colour)
{
    Blade(canvas, 24, 2, colour);
}

void Greatsword(Canvas& canvas, const Rgba& colour)
{
    Blade(canvas, 27, 3.3, colour);
}

void GearSword(Canvas& canvas, const Rgba& colour)
{
    Blade(canvas, 26, 2.6, colour);
    // The guard of this blade lies at 26 / 2 - 3 = 10, so a gear of radius 6 about y 6 covers its
    // middle.
    canvas.Star({0, 6}, 8, 6, 4).Inked(BRONZE);
    canvas.Circle({0, 6}, 1.6).Fill(SUN);
}

void Axe(Canvas& canvas, const Rgba& colour)
{
    Rod(canvas, {0, -12}, {0, 14}, EARTH);
    canvas.Polygon({{2, -10}, {-3, -10}, {-7, -12}, {-9, -7}, {-8, 0}, {-3, -5}, {2, -5}}).Inked(colour);
}

void Hammer(Canvas& canvas, const Rgba& colour)
{
    Rod(canvas, {0, -8}, {0, 14}, EARTH);
    canvas.Rectangle({-7, -11, 14, 8}, 1.5).Inked(colour);
    canvas.Rectangle({-2, -11, 4, 8}).Fill(GOLD);
}

void Wand(Canvas& canvas, const Rgba& colour)
{
    Rod(canvas, {0, -6}, {0, 14}, GOLD);
    canvas.Circle({0, -9}, 4.5).Inked(colour);
    Shine(canvas, {-1.5, -10}, 3);
}

// Both bows share this. The string goes from tip to its mirror image first, so the limbs cover its
// ends; bend says how far above the tips the curve's middle point lies, 3 - 20 = -17 for Bow.
void Limbs(Canvas& canvas, Xy tip, double bend, const Rgba& colour)
{
    const Xy other{-tip.x, tip.y};
    Rod(canvas, tip, other, CREAM, 0.6);
    canvas.Curve(tip, {0, tip.y - bend}, other).Stroke(INK, 4.4);
    canvas.Curve(tip, {0, tip.y - bend}, other).Stroke(colour, 2.4);
}

void Bow(Canvas& canvas, const Rgba& colour)
{
    Limbs(canvas, {13, 3}, 20, colour);
}

void Crossbow(Canvas& canvas, const Rgba& colour)
{
    Limbs(canvas, {10, -2}, 13, colour);
    Rod(canvas, {0, -11}, {0, 12}, EARTH, 3);
}

void Arrows(Canvas& canvas, const Rgba& colour)
{
    // The middle arrow is drawn last, so its outline stays whole where the heads and feathers
    // touch.
    for (const double x : {-4.0, 4.0, 0.0})
    {
        Rod(canvas, {x, -8}, {x, 10}, SAND, 1);
        canvas.Polygon({{x, -13}, {x + 2, -8}, {x - 2, -8}}).Inked(SILVER);
        canvas.Polygon({{x, 5}, {x + 2, 11}, {x - 2, 11}}).Inked(colour);
    }
}

void Feather(Canvas& canvas, const Rgba& colour)
{
    canvas.Blob({{0, -15}, {0, -15}, {6, -5}, {3, 9}, {-3, 9}, {-6, -5}}).Inked(colour);
    Rod(canvas, {0, 9}, {0, 14}, CREAM, 1);
    canvas.Line({{0, -10}, {0, 10}}).Stroke(CREAM);
}

void Helmet(Canvas& canvas, const Rgba& colour)
{
    canvas.Ellipse({0, -9}, 2.5, 3.5).Inked(RUBY);
    canvas.Blob({{-9, -8}, {9, -8}, {9, 10}, {9, 10}, {-9, 10}, {-9, 10}}).Inked(colour);
    canvas.Rectangle({-6, 0, 12, 3}).Rectangle({-1.5, 0, 3, 10}).Fill(INK);
    Shine(canvas, {-4, -4}, 3);
}

void Cloak(Canvas& canvas, const Rgba& colour)
{
    canvas.Blob({{-5, -12}, {5, -12}, {6, -4}, {13, 11}, {13, 11}, {-13, 11}, {-13, 11}, {-6, -4}}).Inked(colour);
    canvas.Polygon({{0, -5}, {4, 11}, {-4, 11}}).Fill(colour.Darker(0.5));
    canvas.Circle({0, -5}, 1.8).Inked(GOLD);
}

void Armour(Canvas& canvas, const Rgba& colour)
{
    canvas.Polygon({{-8, -10}, {-3, -10}, {0, -7}, {3, -10}, {8, -10}, {6, 4}, {8, 11}, {-8, 11}, {-6, 4}})
        .Inked(colour);
    canvas.Ellipse({-9, -6}, 3.5, 4).Ellipse({9, -6}, 3.5, 4).Inked(colour.Darker(0.25));
    canvas.Rectangle({-6, 3, 12, 3}).Fill(GOLD);
    Shine(canvas, {-2, -3}, 3);
}

void Shield(Canvas& canvas, const Rgba& colour)
{
    canvas.Circle({}, 11.5).Inked(STONE);
    canvas.Circle({}, 9.5).Fill(colour);
    canvas.Line({{-4, -8}, {-4, 8}}).Line({{4, -8}, {4, 8}}).Stroke(WOOD);
    canvas.Circle({}, 3).Inked(SILVER);
}

void Gloves(Canvas& canvas, const Rgba& colour)
{
    Rod(canvas, {-3, 3}, {-9, -2}, colour, 3);
    // Fingers fan out by 1.3, and x * x / 12 lowers the outer tips: x 0 ends at y -10, 3 at -9.25,
    // 6 at -7. The palm is then filled without an outline, over the finger roots.
    for (const double x : {-3.0, 0.0, 3.0, 6.0})
        Rod(canvas, {x, 0}, {x * 1.3, -10 + x * x / 12}, colour, 2.6);
    canvas.Rectangle({-4.5, -2, 12, 9}, 2).Fill(colour);
    canvas.Rectangle({-5, 6, 13, 5}, 1).Inked(CREAM);
}

void Boots(Canvas& canvas, const Rgba& colour)
{
    canvas.Polygon({{-7, -9}, {3, -9}, {3, 2}, {10, 5}, {11, 10}, {-7, 10}}).Inked(colour);
    canvas.Rectangle({-8, -11, 12, 4}, 1).Inked(SAND);
    canvas.Rectangle({-7, 8, 18, 2}).Fill(WOOD);
}

void Ring(Canvas& canvas, const Rgba& colour)
{
    canvas.Circle({0, 3}, 7).Stroke(INK, 5);
    canvas.Circle({0, 3}, 7).Stroke(GOLD, 3);
    // Equal radii put the star's six corners on one circle, which makes the stone a hexagon.
    canvas.Star({0, -6}, 3, 4.5, 4.5).Inked(colour);
    Shine(canvas, {-1, -7}, 2.5);
}

void Amulet(Canvas& canvas, const Rgba& colour)
{
    canvas.Ellipse({0, -5}, 8, 6).Stroke(INK, 3.2);
    canvas.Ellipse({0, -5}, 8, 6).Stroke(GOLD, 1.4);
    canvas.Star({0, 5}, 4, 7.5, 4.5).Inked(GOLD);
    canvas.Circle({0, 5}, 3).Inked(colour, 0.5);
}

void Bomb(Canvas& canvas, const Rgba& colour)
{
    // The fuse starts inside the body, about 7.2 from its centre, so the body drawn next hides
    // that end.
    Rod(canvas, {2, -3}, {7, -8}, SAND, 1.5);
    canvas.Circle({-2, 3}, 8.5).Inked(colour);
    Shine(canvas, {-5, 0}, 3.5);
    canvas.Star({8, -8}, 6, 4.5, 2).Inked(SUN, 0.5);
}

void Mortar(Canvas& canvas, const Rgba& colour)
{
    Rod(canvas, {0, 2}, {8, -10}, EARTH, 3);
    canvas.Polygon({{-10, -2}, {10, -2}, {8, 5}, {4, 8}, {6, 11}, {-6, 11}, {-4, 8}, {-8, 5}}).Inked(colour);
    Rod(canvas, {-10, -2}, {10, -2}, colour.Lighter(0.4));
}

void Herb(Canvas& canvas, const Rgba& colour)
{
    // The upright leaf comes last, over the two leaning ones. Each pass turns the canvas about the
    // foot at 0,7, and the turn ends with the pass, so the stem below is drawn straight.
    for (const double lean : {-0.9, 0.9, 0.0})
    {
        const auto leaning = canvas.At({0, 7}, lean);
        canvas.Blob({{0, 0}, {0, 0}, {-6, -9}, {0, -17}, {0, -17}, {6, -9}}).Inked(colour);
        canvas.Line({{0, 0}, {0, -12}}).Stroke(MOSS);
    }
    Rod(canvas, {0, 7}, {0, 11}, MOSS, 1.5);
}

void Ore(Canvas& canvas, const Rgba& colour)
{
    canvas.Polygon({{-11, 3}, {-6, -7}, {3, -9}, {10, -2}, {11, 7}, {2, 10}, {-7, 9}}).Inked(colour);
    canvas.Polygon({{10, -2}, {11, 7}, {2, 10}, {-7, 9}, {1, 2}}).Fill(colour.Darker(0.3));
    canvas.Star({-4, -1}, 4, 3, 1.3).Star({4, -4}, 4, 2.4, 1).Star({5, 5}, 4, 2.4, 1).Fill(SUN);
}

void Gem(Canvas& canvas, const Rgba& colour)
{
    canvas.Polygon({{-6, -9}, {6, -9}, {11, -3}, {0, 11}, {-11, -3}}).Inked(colour);
    // Lighter crown first, then the middle facet over crown and body; the other order would cut
    // the facet off at y -3.
    canvas.Polygon({{-6, -9}, {6, -9}, {11, -3}, {-11, -3}}).Fill(colour.Lighter(0.5));
    canvas.Polygon({{0, -9}, {4, -3}, {0, 11}, {-4, -3}}).Fill(colour.Lighter(0.25));
}

void Tea(Canvas& canvas, const Rgba& colour)
{
    canvas.Ellipse({0, 8}, 12, 3).Inked(SILVER);
    canvas.Blob({{-9, -5}, {-9, -5}, {9, -5}, {9, -5}, {7, 8}, {-7, 8}}).Inked(CREAM);
    canvas.Ellipse({0, -5}, 9, 3).Inked(colour);
    canvas.Curve({-6, 1}, {0, 4}, {6, 1}).Stroke(AZURE, 1.5);
}

void Apple(Canvas& canvas, const Rgba& colour)
{
    Rod(canvas, {0, -5}, {1, -10}, WOOD, 1);
    canvas.Ellipse({-3.5, 2}, 6.5, 8.5).Ellipse({3.5, 2}, 6.5, 8.5).Inked(colour);
    canvas.Ellipse({5, -9}, 3.5, 1.8).Inked(LEAF);
    Shine(canvas, {-4, -1}, 3.5);
}

void Potion(Canvas& canvas, const Rgba& colour)
{
    canvas.Circle({0, 4}, 8).Rectangle({-3, -9, 6, 8}).Inked(SILVER);
    // Both ends of the arc lie 0.5 radians above the centre's level, at y 4 - 7 * sin(0.5), about
    // 0.6. Filling closes it with a straight line, which is the liquid's level surface.
    canvas.Arc({0, 4}, 7, -0.5, TURN / 2 + 0.5).Fill(colour);
    canvas.Rectangle({-3.5, -12, 7, 3}, 1).Inked(EARTH);
    Shine(canvas, {-3, 3}, 3);
}

// The longest blade's tip lies 16.5 from the centre, more than the 14 an icon has upward; turned
// by an eighth, it reaches about 11.7 sideways and up.
constexpr double DIAGONAL = TURN / 8;

// Ties an item to its drawing. Draw functions take the colour as an argument, so Potion serves two
// items; radians stays 0 for those that stand upright.
struct ItemIcon
{
    ItemId item;
    void (*draw)(Canvas&, const Rgba&);
    Rgba colour;
    double radians = 0;
};

constexpr ItemIcon ITEM_ICONS[] = {
    {DAGGER, Dagger, SILVER, DIAGONAL},
    {SWORD, Sword, SILVER, DIAGONAL},
    {GREATSWORD, Greatsword, SKY, DIAGONAL},
    {AXE, Axe, SILVER, DIAGONAL},
    {HAMMER, Hammer, STONE, DIAGONAL},
    {WAND, Wand, VIOLET, DIAGONAL},
    {BOW, Bow, EARTH, DIAGONAL},
    {GEAR_SWORD, GearSword, TEAL, DIAGONAL},
    {CROSSBOW, Crossbow, SILVER, DIAGONAL},
    {HELMET, Helmet, SILVER},
    {CLOAK, Cloak, MOSS},
    {ARMOUR, Armour, SILVER},
    {SHIELD, Shield, EARTH},
    {GLOVES, Gloves, BRONZE},
    {BOOTS, Boots, EARTH},
    {RING, Ring, RUBY},
    {AMULET, Amulet, AZURE},
    {ARROWS, Arrows, RUBY, DIAGONAL},
    {BOMB, Bomb, STEEL},
    {MORTAR, Mortar, STONE},
    {HERB, Herb, LEAF},
    {ORE, Ore, STONE},
    {GEM, Gem, TEAL},
    {FEATHER, Feather, FLAME, DIAGONAL},
    {TEA, Tea, BRONZE},
    {APPLE, Apple, RUBY},
    {RED_POTION, Potion, RUBY},
    {BLUE_POTION, Potion, AZURE},
};

constexpr bool HasIcon(const Item& item)
{
    // Exactly one: none would leave an empty cell, and two would be drawn over each other in the
    // same cell.
    return std::ranges::count(ITEM_ICONS, item.id, &ItemIcon::item) == 1;
}
// Checked while compiling, so a new item in ITEMS needs its entry in ITEM_ICONS before this
// builds.
static_assert(std::ranges::all_of(ITEMS, HasIcon));

} // namespace

void WriteItemIcons(const std::filesystem::path& folder)
{
    Canvas canvas(1024, 1024);
    for (const ItemIcon& icon : ITEM_ICONS)
    {
        // Cells are 32 by 28 with 1 between them, 30 to a row: item 31 is column 1, row 1, at
        // 34,30. The sheet has room for 35 rows, so ids must stay below 1050.
        const int column = icon.item % 30;
        const int row = icon.item / 30;
        const auto cell = canvas.Inside({1.0 + 33 * column, 1.0 + 29 * row, 32, 28});
        // Made after cell, so 16,14 counts from the cell's corner and is its middle; both end with
        // the pass, the turn first.
        const auto centred = canvas.At({16, 14}, icon.radians);
        icon.draw(canvas, icon.colour);
    }
    Save(folder / "Texture/Item.txb", Txb(canvas.Pixels(), TxbKind::HighColour));
}

} // namespace sample
