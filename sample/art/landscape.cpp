/*
 * Paints an 800 by 600 lakeside picture from a mood's colours, sun position and seed. The work
 * goes back to front: sky, mountains, woods and castle are recorded in a cairo group, shown once,
 * then shown again upside down below the shore line as a reflection; ripples, boat and banks
 * follow on top. Shapes are jittered from one dice object that the whole painter shares, so
 * adding, dropping or reordering a draw changes the random shapes that come after it.
 */
#include "sample/art/landscape.h"

#include <cmath>

namespace sample
{
namespace
{

constexpr double WIDTH = 800;
constexpr double HEIGHT = 600;
constexpr double SHORE = 392;

// Light falls from the left, and what is farther takes more of the horizon's colour.
class Painter
{
public:
    Painter(Canvas& canvas, const Mood& mood) : m_canvas(canvas), m_mood(mood), m_dice(mood.seed) {}

    void Paint()
    {
        // From here to the matching pop, drawing goes to an intermediate surface. What is drawn
        // between the two is mirrored in the water; the boat and banks come later and are not.
        cairo_push_group(m_canvas.Cairo());
        Sky();
        Range(7, 150, 215, 0.62);
        Range(6, 95, 160, 0.36);
        FarWoods(SHORE - 30, 0.5, 9);
        Crag({640, 318});
        FarWoods(SHORE - 9, 0.25, 15);
        ShowWithReflection(cairo_pop_group(m_canvas.Cairo()));
        Ripples();
        Boat({205, 452});
        Banks();
        m_canvas.Rectangle({0, 0, WIDTH, HEIGHT})
            .FillRadial({400, 280}, 560,
                        {{0.6, m_mood.shadow.WithAlpha(0)}, {1, m_mood.shadow.Darker(0.5).WithAlpha(0.5)}});
    }

private:
    double Any(double low, double high) { return m_dice.Between(low, high); }
    // Distance 0 keeps the colour and 1 replaces it with the haze, a blend of horizon and sky.
    Rgba Hazed(const Rgba& colour, double distance) const
    {
        return colour.Mixed(m_mood.horizon.Mixed(m_mood.sky, 0.45), distance);
    }
    Rgba Lit(const Rgba& colour) const { return colour.Mixed(m_mood.light, m_mood.night ? 0.15 : 0.35); }
    Rgba Shaded(const Rgba& colour) const { return colour.Mixed(m_mood.shadow, 0.65); }
    // With an empty path cairo takes the first line as a move, so an outline can begin here; the
    // path before it must have been filled or stroked.
    void LineTo(Xy point) { cairo_line_to(m_canvas.Cairo(), point.x, point.y); }

    void Sky()
    {
        m_canvas.Rectangle({0, 0, WIDTH, SHORE})
            .FillLinear({}, {0, SHORE - 50}, {{0, m_mood.zenith}, {0.55, m_mood.sky}, {1, m_mood.horizon}});
        // The night test is in the loop condition, so a day sky rolls no dice for stars.
        for (int star = 0; m_mood.night && star < 260; ++star)
            m_canvas.Circle({Any(0, WIDTH), Any(0, 280)}, Any(0.4, 1.2)).Fill(WHITE.WithAlpha(Any(0.2, 0.9)));
        m_canvas.Glow(m_mood.sun, 330, m_mood.light.WithAlpha(m_mood.night ? 0.25 : 0.6));
        m_canvas.Glow(m_mood.sun, 70, m_mood.light.Lighter(0.5));
        m_canvas.Circle(m_mood.sun, 21).Fill(m_mood.light.Lighter(0.8));
        for (int cloud = 0; cloud < 11; ++cloud)
            Cloud({Any(0, WIDTH), 25 + cloud * 21.0}, 170 - cloud * 7);
    }

    // Many faint dabs, brighter toward the underside.
    void Cloud(Xy centre, double reach)
    {
        const Rgba top = m_mood.sky.Mixed(m_mood.shadow, 0.2);
        const Rgba underside = m_mood.horizon.Mixed(m_mood.light, 0.6);
        for (int dab = 0; dab < 130; ++dab)
        {
            const double low = dab / 130.0;
            // Rows widen from 0.45 of the reach at the top to nearly all of it below; the product
            // of two random values gathers dabs near the middle.
            const double along = Any(-1, 1) * Any(0.3, 1) * (0.45 + 0.55 * low);
            const Xy at = centre + Xy{along * reach, (low - 0.5) * reach * 0.2 + Any(-3, 3)};
            m_canvas.Ellipse(at, Any(0.08, 0.26) * reach, Any(2, 9 - 5 * low))
                .Fill(top.Mixed(underside, low).WithAlpha(m_mood.night ? 0.05 : 0.11));
        }
    }

    // A line with crags in it, as points.
    std::vector<Xy> Ridge(Xy from, Xy to, double roughness)
    {
        constexpr int STEPS = 26;
        const double row = Any(0, 200);
        std::vector<Xy> points;
        for (int step = 0; step <= STEPS; ++step)
        {
            const double t = double(step) / STEPS;
            const Xy wander{Noise(t * 6, row, 256, 3) - 0.5, Noise(t * 7, row + 9, 256, 3) - 0.5};
            // The wander grows from 0 at the start to its full size at t = 0.2, so the first point
            // is exactly from. Two ridges given the same start therefore meet without a gap.
            points.push_back(from + (to - from) * t + wander * (roughness * std::min(1.0, 5 * t)));
        }
        return points;
    }

    // The face between two ridges that start at the same point.
    Canvas& Face(const std::vector<Xy>& left, const std::vector<Xy>& right)
    {
        // Up the left ridge from its foot, then down the right one. The path stays pending for the
        // caller, who has to fill it before the next shape.
        for (auto point = left.rbegin(); point != left.rend(); ++point)
            LineTo(*point);
        for (const Xy point : right)
            LineTo(point);
        return m_canvas;
    }

    void Peak(Xy top, double distance)
    {
        // The foot lies 15 below the shore line, where the reflection later covers it.
        const double height = SHORE + 15 - top.y;
        const auto down = [&](Xy from, double slope, double share) {
            return Ridge(from, from + Xy{slope, 1} * (height * share), height * share * 0.24);
        };
        const auto paint = [&](Canvas& face, const Rgba& snow, const Rgba& rock)
        {
            // The gradient spans the whole peak for every face, spurs too, so the snow ends at one
            // level: for a top at 200 the height is 207 and bare rock starts at about 283.
            face.FillLinear(top, top + Xy{0, height},
                            {{0.08, Hazed(snow, distance / 2)}, {0.4, Hazed(rock, distance)}, {1, Hazed(rock, 0.9)}});
        };
        const Rgba rock = STONE.Mixed(m_mood.shadow, 0.5);
        const Rgba dusk = m_mood.shadow.Mixed(m_mood.sky, 0.5).Lighter(0.15);

        const auto left = down(top, -Any(1, 1.4), 1);
        const auto right = down(top, Any(1, 1.4), 1);
        paint(Face(left, right), m_mood.light.Lighter(m_mood.night ? 0 : 0.4), Lit(rock));
        paint(Face(down(top, Any(-0.2, 0.3), 1), right), dusk, Shaded(rock));
        // Spurs start on the left ridge at points 2 to 14; Ridge returns 27 points, and fewer than
        // 15 would put the index out of range.
        for (size_t spur = 2; spur < 16; spur += 2)
        {
            const double length = Any(0.2, 0.4);
            paint(Face(down(left[spur], 0.1, length), down(left[spur], 0.45, length * 0.6)), dusk, Shaded(rock));
        }
    }

    void Range(int peaks, double lowest, double highest, double distance)
    {
        // With 7 peaks the slots come in the order 0, 2, 4, 6, 1, 3, 5.
        for (int peak = 0; peak < peaks; ++peak)
        {
            // Every other one first, so that they overlap both ways; lower where the sun stands.
            const double x = ((peak * 2) % (peaks | 1) + Any(0.1, 0.9)) * WIDTH / peaks;
            const double gap = std::min(1.0, 0.55 + std::abs(x - m_mood.sun.x) / 450);
            Peak({x, SHORE - Any(lowest, highest) * gap}, distance);
        }
        Mist(SHORE - 95, 0.55);
    }

    void Mist(double top, double density)
    {
        m_canvas.Rectangle({0, top, WIDTH, SHORE - top})
            .FillLinear({0, top}, {0, SHORE},
                        {{0, m_mood.horizon.WithAlpha(0)}, {1, m_mood.horizon.WithAlpha(density)}});
    }

    void Spruce(Xy foot, double height, const Rgba& colour)
    {
        m_canvas.Polygon({foot + Xy{-height / 4, 0}, foot + Xy{0, -height}, foot + Xy{height / 4, 0}}).Fill(colour);
    }

    void FarWoods(double level, double distance, double treeHeight)
    {
        const Rgba colour = Hazed(Shaded(m_mood.foliage), distance);
        const double row = Any(0, 200);
        const auto ground = [&](double x) { return level + 10 - (SHORE - level + 12) * Noise(x / 170, row, 256, 2); };
        LineTo({0, SHORE});
        for (double x = 0; x <= WIDTH; x += 8)
            LineTo({x, ground(x)});
        LineTo({WIDTH, SHORE});
        m_canvas.Fill(colour);
        // The tree's number moves its foot from the ground line down to the shore, so later trees
        // stand nearer and cover those behind.
        for (int tree = 0; tree < 900; ++tree)
        {
            const double x = Any(0, WIDTH);
            const Rgba tint = colour.Mixed(Lit(m_mood.foliage), Any(0, 0.3));
            Spruce({x, ground(x) + (SHORE - ground(x)) * tree / 900 + 2}, treeHeight * Any(0.6, 1.2), tint);
        }
        Mist(level - 20, distance);
    }

    void Tower(Xy foot, double width, double height, bool roofed = true)
    {
        const Box wall{foot.x - width / 2, foot.y - height, width, height};
        const Xy left{wall.x, wall.y};
        const Xy right{wall.x + width, wall.y};
        const auto round = [&](const Rgba& colour) {
            m_canvas.FillLinear(left, right, {{0.1, Lit(colour)}, {0.65, Hazed(Shaded(colour), 0.1)}});
        };
        const Rgba stone = SAND.Mixed(m_mood.shadow, m_mood.night ? 0.65 : 0.2);

        m_canvas.Rectangle(wall);
        // An unroofed tower gets battlements instead, 3 wide every 6, in the same path as the wall
        // so that one gradient shades both.
        for (double x = 0; !roofed && x < width - 2; x += 6)
            m_canvas.Rectangle({wall.x + x, wall.y - 3, 3, 3});
        round(stone);
        if (!roofed)
            return;

        const Xy tip{foot.x, wall.y - width * 1.6};
        m_canvas.Polygon({left - Xy{2.5, 0}, tip, right + Xy{2.5, 0}});
        round(AZURE.Mixed(m_mood.shadow, 0.55));
        m_canvas.Line({tip, tip - Xy{0, 9}}).Stroke(m_mood.shadow, 0.8);
        m_canvas.Polygon({tip - Xy{0, 9}, tip + Xy{10, -6.5}, tip - Xy{0, 4.5}}).Fill(RUBY);
        // Windows begin 6 under the top and stop 22 above the foot: a tower 92 high gets five, one
        // 42 high a single one.
        for (double y = wall.y + 6; y < foot.y - 22; y += 15)
        {
            m_canvas.Glow({foot.x + 1, y + 2}, 6, SUN.WithAlpha(0.5));
            m_canvas.Rectangle({foot.x, y, 2.4, 5}, 1).Fill(SUN);
        }
    }

    void Crag(Xy top)
    {
        const Rgba rock = EARTH.Mixed(m_mood.shadow, 0.6);
        Tower(top + Xy{8, 0}, 22, 92);
        Tower(top + Xy{-16, 0}, 15, 66);
        Tower(top + Xy{32, 0}, 14, 58);
        // The wall hides the feet of the three towers behind it; the two drawn next stand in front
        // of its ends.
        Tower(top + Xy{0, 6}, 100, 30, false);
        Tower(top + Xy{-50, 8}, 15, 46);
        Tower(top + Xy{52, 8}, 15, 42);
        m_canvas.Rectangle({top.x - 14, top.y - 13, 10, 22}, 5).Fill(m_mood.shadow);

        // These ridges start 130 apart, and the line between their tops is the ground that covers
        // the wall's foot and the gate's rounded lower end.
        const auto right = Ridge(top + Xy{66, 3}, {top.x + 170, SHORE}, 26);
        Face(Ridge(top + Xy{-64, 3}, {top.x - 125, SHORE}, 26), right)
            .FillLinear(top - Xy{90, 0}, top + Xy{30, 30}, {{0, Lit(rock)}, {1, Shaded(rock)}});
        for (double x = -60; x < 60; x += 11)
        {
            const Xy start = top + Xy{x, Any(4, 14)};
            Face(Ridge(start, start + Xy{x / 2, 70}, 14), Ridge(start, start + Xy{x / 2 + 12, 50}, 14))
                .Fill(m_mood.shadow.WithAlpha(0.35));
        }
        for (int tree = 0; tree < 60; ++tree)
        {
            const double down = Any(0.05, 1);
            Spruce(top + Xy{Any(-1, 1.3) * (62 + 50 * down), 8 + 66 * down}, Any(8, 15), Shaded(m_mood.foliage));
        }
    }

    void ShowWithReflection(cairo_pattern_t* scenery)
    {
        cairo_t* context = m_canvas.Cairo();
        cairo_set_source(context, scenery);
        cairo_paint(context);
        for (double y = SHORE; y < HEIGHT; y += 2)
        {
            const double depth = y - SHORE;
            const auto strip = m_canvas.Inside({0, y, WIDTH, 2});
            // The strip's y cancels out, so picture height y shows scenery height 2 * SHORE - y:
            // 400 shows 384. Widening to 816 and starting at -8 keeps the edges covered when the
            // shake, at most 7, moves the strip.
            const auto flipped = m_canvas.At({std::round(Any(-1, 1) * depth / 30) - 8, SHORE * 2 - y}, 0, {1.02, -1});
            // The source is bound to the transformation in force when it is set, so it is set
            // again for each strip.
            cairo_set_source(context, scenery);
            cairo_paint(context);
        }
        // The group's pattern belongs to this method, which frees it after its last use.
        cairo_pattern_destroy(scenery);
        m_canvas.Rectangle({0, SHORE, WIDTH, HEIGHT - SHORE})
            .FillLinear({0, SHORE}, {0, HEIGHT}, {{0, m_mood.sky.WithAlpha(0.2)}, {1, m_mood.zenith.WithAlpha(0.8)}});
    }

    void Ripples()
    {
        for (int ripple = 0; ripple < 520; ++ripple)
        {
            // The product favours small values, so ripples crowd toward the far shore, where they
            // are also thinner and shorter.
            const double near = Any(0, 1) * Any(0.1, 1);
            const bool glitter = ripple % 2 == 0;
            const double x = glitter ? m_mood.sun.x + Any(-1, 1) * Any(0, 1) * (40 + 110 * near) : Any(0, WIDTH);
            m_canvas.Ellipse({x, SHORE + 1 + near * (HEIGHT - SHORE)}, Any(4, 14 + 30 * near), 0.5 + near)
                .Fill(m_mood.light.Lighter(0.3).WithAlpha(glitter ? 0.4 : 0.13));
        }
    }

    void Boat(Xy at)
    {
        const auto scope = m_canvas.At(at);
        m_canvas.Ellipse({0, 7}, 24, 3).Fill(m_mood.shadow.WithAlpha(0.35));
        m_canvas.Polygon({{-21, -2}, {22, -3}, {14, 5}, {-15, 5}}).Fill(Shaded(WOOD));
        m_canvas.Polygon({{1, -46}, {19, -6}, {1, -5}}).Fill(CREAM.Mixed(m_mood.shadow, 0.4));
        m_canvas.Polygon({{-1, -40}, {-1, -5}, {-18, -5}}).Fill(Lit(CREAM));
    }

    // Drooping boughs from the foot up, each a handful of strokes.
    void Pine(Xy foot, double height)
    {
        const Rgba dark = Shaded(m_mood.foliage).Darker(0.4);
        m_canvas.Polygon({foot - Xy{height / 55, 0}, foot - Xy{0, height}, foot + Xy{height / 55, 0}})
            .Fill(Shaded(WOOD).Darker(0.4));
        const int boughs = static_cast<int>(height * 2);
        for (int bough = 0; bough < boughs; ++bough)
        {
            // Boughs go from 0.17 of the height to the top, so higher ones overlap lower ones; the
            // sine, over 0.83 * 55 radians, makes about seven tiers.
            const double up = 0.17 + 0.83 * bough / boughs;
            const double tier = 0.7 + 0.3 * std::sin(up * 55);
            const double reach = Any(-1, 1) * ((1 - up) * height * 0.27 * tier + 2);
            const Xy root = foot - Xy{0, up * height};
            const Xy tip = root + Xy{reach, std::abs(reach) * Any(0.3, 0.6) + 4};
            m_canvas.Blob({root, (root + tip) * 0.5 - Xy{0, 3}, tip, tip, (root + tip) * 0.5 + Xy{0, 7}})
                .Fill(dark.Mixed(Lit(m_mood.foliage), Any(0, 1) * Any(0, reach < 0 ? 0.7 : 0.25)));
        }
    }

    static double BankLevel(double x)
    {
        // The banks rise at both sides: 496 at the left edge, about 585 in the middle, 522 at the
        // right.
        return 588 - 92 * std::exp(-x * x / 42000) - 66 * std::exp(-(WIDTH - x) * (WIDTH - x) / 36000);
    }

    void Banks()
    {
        const Rgba dark = Shaded(m_mood.foliage).Darker(0.3);
        LineTo({0, HEIGHT});
        for (double x = 0; x <= WIDTH; x += 8)
            LineTo({x, BankLevel(x)});
        LineTo({WIDTH, HEIGHT});
        m_canvas.FillLinear({0, 490}, {0, HEIGHT}, {{0, dark.Mixed(m_mood.foliage, 0.35)}, {1, dark}});
        Pine({112, 536}, 215);
        Pine({38, 530}, 370);
        Pine({778, 548}, 200);

        for (int blade = 0; blade < 3200; ++blade)
        {
            const double x = Any(0, WIDTH);
            const double down = blade / 3200.0;
            // Later blades root lower, down to about 13 below the picture's edge, and so cover the
            // earlier ones.
            const Xy root{x, BankLevel(x) + 3 + down * (HEIGHT + 10 - BankLevel(x))};
            const Xy tip = root + Xy{Any(-6, 6), -Any(6, 17)};
            m_canvas.Curve(root, {root.x, tip.y + 3}, tip)
                .Stroke(dark.Mixed(Lit(m_mood.foliage), Any(0, 0.75 - 0.5 * down)), 1.3);
            if (blade % 19 == 0)
                m_canvas.Circle(tip, Any(1, 2.1)).Fill((blade % 2 ? ROSE : CREAM).Mixed(m_mood.shadow, Any(0.1, 0.5)));
        }
    }

    Canvas& m_canvas;
    const Mood& m_mood;
    Dice m_dice;
};

} // namespace

void PaintLandscape(Canvas& canvas, const Mood& mood)
{
    const auto picture = canvas.Inside({0, 0, WIDTH, HEIGHT});
    // Mirroring maps x to 800 - x, so a sun at 200 appears at 600 and the light comes from the
    // right; Painter itself knows nothing of it.
    const auto side = canvas.At({mood.mirrored ? WIDTH : 0, 0}, 0, {mood.mirrored ? -1.0 : 1.0, 1});
    Painter(canvas, mood).Paint();
}

} // namespace sample
