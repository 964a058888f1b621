/*
 * Paints the pictures of one 512 x 1024 texture and saves it as a .txb file. Eight functions draw
 * in turn on the same canvas. Those that paint a whole window first set up a Sprite, which pairs a
 * box in the texture with the window's place on the screen, and then use screen coordinates. The
 * functions for loose parts set up none and give places in the texture itself, so a part must keep
 * clear of the windows' boxes as well as of the other parts.
 */
#include "sample/art/login_dialogs.h"

#include "sample/art/chrome.h"

namespace sample
{
namespace
{

void Heading(Canvas& canvas, Xy centre, std::string_view text, double reach)
{
    canvas.Text(centre, text, {.size = 15, .colour = GOLD.Lighter(0.4), .serif = true});
    // The gradient runs over exactly the width of the rule, so both ends fade to nothing. With
    // centre 399 and reach 105 it spans 294 to 504.
    canvas.Rectangle({centre.x - reach, centre.y + 13, 2 * reach, 1})
        .FillLinear(centre - Xy{reach, 0}, centre + Xy{reach, 0},
                    {{0, GOLD.WithAlpha(0)}, {0.5, GOLD}, {1, GOLD.WithAlpha(0)}});
}

void GenderSign(Canvas& canvas, Xy centre, bool male, const Rgba& colour)
{
    // The name keeps the moved origin in force until the function ends; an unnamed result would be
    // gone before the first circle.
    const auto scope = canvas.At(centre);
    if (male)
        canvas.Circle({0, 4}, 4.5).Line({{0, -1}, {0, -9}}).Line({{-3.5, -5.5}, {0, -9}, {3.5, -5.5}});
    else
        canvas.Circle({0, -4}, 4.5).Line({{0, 1}, {0, 9}}).Line({{-3.5, 5}, {3.5, 5}});
    // Both branches only lay down a path, which this one stroke draws.
    canvas.Stroke(colour, 2);
}

void LoginDialog(Canvas& canvas)
{
    // The last pair is the screen position that lands on the corner of the texture's box, so the
    // window below starts at the same 271, 360.
    const Sprite sprite(canvas, {2, 2, 257, 187}, {271, 360});
    Window(canvas, {271, 360, 257, 187});
    Heading(canvas, {399, 385}, "Welcome, traveller", 105);
    Well(canvas, {326, 422, 14, 13});
    canvas.Text({322, 428}, "Keep", {.size = 9, .colour = SILVER, .align = Align::Right, .bold = false});
    canvas.Text({372, 428}, "ID", {.colour = GOLD, .align = Align::Right});
    canvas.Text({372, 460}, "Password", {.colour = GOLD, .align = Align::Right});

    // As wide as the fields that take the clicks.
    Well(canvas, {378, 418, 120, 21});
    Well(canvas, {378, 450, 120, 21});
    Button(canvas, {308, 498, 45, 21}, "Web");
    MainButton(canvas, {387, 498, 55, 21}, "Log in");
    Button(canvas, {443, 498, 48, 21}, "Exit");
}

void MessageBox(Canvas& canvas)
{
    // The window is painted without buttons; OK and Cancel are loose pictures in BoxParts.
    const Sprite sprite(canvas, {1, 191, 259, 172}, {270, 376});
    Window(canvas, {270, 376, 259, 172});
    Well(canvas, {290, 397, 219, 104});
}

void BoxParts(Canvas& canvas)
{
    MainButton(canvas, {368, 140, 54, 21}, "OK");
    Button(canvas, {262, 207, 54, 21}, "Cancel");
    MainButton(canvas, {411, 26, 49, 21}, "OK");
    Button(canvas, {461, 26, 48, 21}, "Cancel");
    canvas.Line({{263, 5.5}, {265.2, 7.8}, {269, 3}}).Stroke(SUN, 1.8);
}

void ServerListParts(Canvas& canvas)
{
    canvas.Star({427, 7}, 4, 5, 2).Fill(SUN);
    canvas.Rectangle({368, 50, 5, 85}, 2).Fill(SLATE);
    canvas.Rectangle({376, 50, 5, 23}, 2).Fill(GOLD);
    Arrow(canvas, {376, 76, 11, 7}, UP);
    Arrow(canvas, {376, 86, 11, 7}, DOWN);

    constexpr Box TITLE{262, 168, 164, 31};
    Shade(canvas, TITLE.Inset(1), 7, STEEL, NIGHT);
    // Half of a two-pixel outline falls outside its path, so the inset of one makes it end on the
    // edge of TITLE.
    canvas.Rectangle(TITLE.Inset(1), 7).Stroke(GOLD, 2);
    canvas.Text(TITLE.Centre(), "Choose a server", {.size = 14, .colour = GOLD.Lighter(0.4), .serif = true});
}

// SelectDialog and StatChoices both index this with rows 0 to 3.
constexpr std::string_view STAT_NAMES[] = {"STR", "DEX", "INT", "VIT"};

void SelectDialog(Canvas& canvas)
{
    constexpr std::string_view VALUE_NAMES[] = {"Level", "HP", "MP", "ST"};

    const Sprite sprite(canvas, {2, 681, 422, 313}, {189, 144});
    Window(canvas, {189, 144, 422, 313});
    Heading(canvas, {400, 167}, "Choose a character", 170);
    for (int slot = 0; slot < 3; ++slot)
    {
        // Wells step by 109 and stages by 110, giving 243, 352, 461 and 291, 401, 511. The .0
        // makes the sum a double, since braces refuse to narrow an int variable.
        Well(canvas, {243.0 + 109 * slot, 196, 95, 105});
        Stage(canvas, {291.0 + 110 * slot, 285});
    }

    canvas.Text({243, 329}, "Name", CAPTION);
    Well(canvas, {294, 320, 102, 19});
    canvas.Text({418, 329}, "Class", CAPTION);
    Well(canvas, {456, 320, 100, 19});
    for (int row = 0; row < 4; ++row)
    {
        const double y = 344 + 24 * row;
        canvas.Text({243, y + 9}, VALUE_NAMES[row], CAPTION);
        Well(canvas, {294, y, 50, 19});
        canvas.Text({380, y + 9}, STAT_NAMES[row], CAPTION);
        Well(canvas, {420, y, 50, 19});
    }
    MainButton(canvas, {490, 414, 49, 21}, "Start");
    Button(canvas, {540, 414, 48, 21}, "Back");
}

void SelectParts(Canvas& canvas)
{
    Button(canvas, {429, 78, 45, 21}, "Delete", RUBY.Darker(0.25));

    constexpr Box FRAME{262, 50, 103, 113};
    // The broad faint stroke goes first so that the bright one lies on top. Inset by three, its
    // six pixels reach just to the edge of FRAME.
    canvas.Rectangle(FRAME.Inset(3), 5).Stroke(SUN.WithAlpha(0.3), 6);
    canvas.Rectangle(FRAME.Inset(3), 5).Stroke(SUN, 2);
}

// Sets up no Sprite of its own: it relies on the one CreateDialog holds while calling this and
// StatChoices.
void LookChoices(Canvas& canvas)
{
    canvas.Circle({332, 310}, 72).Fill(WELL.WithAlpha(0.6));
    canvas.Circle({332, 310}, 72).Stroke(BRONZE);
    Stage(canvas, {331, 344});

    canvas.Text({250, 212}, "Race", CAPTION);
    Well(canvas, {303, 203, 58, 19});
    Arrow(canvas, {293, 206, 7, 11}, LEFT);
    Arrow(canvas, {364, 207, 7, 11}, RIGHT);
    Arrow(canvas, {326, 261, 11, 7}, UP);
    canvas.Text({332, 255}, "hair", {.size = 8, .colour = SILVER, .bold = false});
    Arrow(canvas, {298, 283, 7, 11}, LEFT);
    Arrow(canvas, {357, 283, 7, 11}, RIGHT);
    GenderSign(canvas, {303, 327}, true, STEEL);
    GenderSign(canvas, {359, 327}, false, STEEL);

    canvas.Text({278, 409}, "Name", CAPTION);
    Well(canvas, {320, 400, 100, 19});
}

void StatChoices(Canvas& canvas)
{
    for (int row = 0; row < 4; ++row)
    {
        const double y = 220 + 33 * row;
        canvas.Text({468, y + 6}, STAT_NAMES[row], CAPTION);
        Arrow(canvas, {503, y, 7, 11}, LEFT);
        // Starting three pixels higher brings the middle of the 19-pixel well level with the
        // 11-pixel arrows and the text, at about y + 6.
        Well(canvas, {515, y - 3, 60, 19});
        Arrow(canvas, {581, y, 7, 11}, RIGHT);
    }
    canvas.Text({468, 368}, "Points", CAPTION);
    Well(canvas, {529, 359, 46, 19});
}

void CreateDialog(Canvas& canvas)
{
    const Sprite sprite(canvas, {2, 365, 422, 313}, {189, 144});
    Window(canvas, {189, 144, 422, 313});
    Heading(canvas, {400, 167}, "A new character", 170);
    LookChoices(canvas);
    StatChoices(canvas);
    MainButton(canvas, {482, 401, 45, 15}, "Create");
    Button(canvas, {530, 401, 44, 15}, "Cancel");
}

void CreateParts(Canvas& canvas)
{
    struct Race
    {
        std::string_view name;
        Xy at;
    };
    constexpr Race RACES[] = {
        {"Human", {466, 49}}, {"Elf", {420, 101}}, {"Dwarf", {466, 63}}, {"Fairy", {420, 115}}, {"Orc", {459, 101}}};
    // The offset leads from a race's corner to the middle of its label: Human at 466, 49 is
    // centred on 485, 55.
    for (const auto& [name, at] : RACES)
        canvas.Text(at + Xy{19, 6}, name, {.maxWidth = 37});

    // A job is drawn three times: as a button and a dim plate at y, both 13 tall, and as a main
    // button at litY. The last is 17 tall and needs rows 18 apart, hence the second offset.
    struct Job
    {
        std::string_view name;
        double y;
        double litY;
    };
    constexpr Job JOBS[] = {{"Atelier", 230, 230},  {"Hunter", 302, 320}, {"Warrior", 244, 248},
                            {"Magician", 287, 302}, {"Priest", 273, 284}, {"Worker", 258, 266}};
    for (const auto& [name, y, litY] : JOBS)
    {
        Button(canvas, {383, y, 59, 13}, name);
        Plate(canvas, {323, y, 59, 13}, name, NIGHT, SLATE.Lighter(0.1), STEEL);
        MainButton(canvas, {261, litY, 61, 17}, name);
    }

    GenderSign(canvas, {436, 62}, true, SKY);
    GenderSign(canvas, {455, 62}, false, ROSE);
    Arrow(canvas, {449, 2, 7, 11}, LEFT, WHITE);
    Arrow(canvas, {459, 2, 7, 11}, RIGHT, WHITE);
    Arrow(canvas, {435, 2, 11, 7}, UP, WHITE);
}

} // namespace

void WriteLoginDialogs(const std::filesystem::path& folder)
{
    // The four windows fill the left side at heights 2 to 189, 191 to 363, 365 to 678 and 681 to
    // 994; the loose parts lie to their right.
    Canvas canvas(512, 1024);
    for (const auto draw :
         {LoginDialog, MessageBox, BoxParts, ServerListParts, SelectDialog, SelectParts, CreateDialog, CreateParts})
        draw(canvas);
    // Saved once, after the last function has drawn.
    Save(folder / "Texture/LoginDialog.txb", Txb(canvas.Pixels()));
}

} // namespace sample
