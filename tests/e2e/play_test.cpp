/*
 * Drives a running client as a player would, by mouse and keys on a desktop, while the fixture's
 * own server answers it. Each step waits through Await, which either sees its condition met or
 * ends the test with a picture and the client's output. What the client shows is judged by
 * comparing screen pixels with its own textures, and what it sends is taken from server.received,
 * from which Hear removes messages in order of arrival. StartInWorld chains the start, login and
 * character steps that the world helpers rely on. Sound is measured from a file that SDL writes in
 * place of playing it.
 */
#include "e2e/play_test.h"

#include "platform/clock.h"
#include "platform/maths.h"
#include "render/images.h"
#include "support/png.h"

#include <cstring>
#include <fstream>

namespace
{

constexpr Sight MAIN_BAR_BUTTON = Interface({2 + 214, 164 + 87}, {30, 24}, {695, 553});

// Allows 12 levels of difference in each colour channel and ignores alpha: 0x80 against 0x8C
// passes, 0x80 against 0x8D does not.
bool IsNear(u32 a, u32 b)
{
    const auto channelIsNear = [=](int shift) { return std::abs(int(a >> shift & 255) - int(b >> shift & 255)) <= 12; };
    return channelIsNear(0) && channelIsNear(8) && channelIsNear(16);
}

} // namespace

// The option and the address file are in place before StartAtLogin launches the client. The hook
// polls the server from within the desktop's waits, so a test needs no server thread.
PlayTest::PlayTest()
{
    folder.SetOption("EnableLowPerformance", 0);
    WriteText("IPData.ini", server.AddressFile());
    desktop.whileWaiting = [this] { server.Poll(NowMs()); };
}

void PlayTest::StartAtLogin()
{
    m_client.reset(new Process(desktop.Launch({"/patchover"}, m_clientEnvironment)));
    Await([&] { return desktop.FindWindow(); });
    AwaitLoginDialog();
}

void PlayTest::AwaitLoginDialog()
{
    desktop.MoveMouse({5, 300});

    // Keys do nothing until the dialog has faded in; the last sign of that is the cursor in the first field at its full
    // colour. The last frames of the fade leave it only a few levels darker, and on a busy machine the first letters
    // typed would fall into one of those.
    constexpr u32 CURSOR_COLOUR = 0xFAFAFA;
    See(LOG_IN_BUTTON);
    Await([&] { return (desktop.Picture()[434 * PICTURE_WIDTH + 392] & 0xFFFFFF) == CURSOR_COLOUR; });
}

void PlayTest::SubmitLogin(std::string_view password)
{
    desktop.Type(sample::ACCOUNT);
    desktop.Press("Tab");
    desktop.Type(password);
    desktop.Press("Return");
}

void PlayTest::LogIn(int serverRow)
{
    SubmitLogin();
    See(SERVER_LIST_TITLE);
    // Rows lie 16 pixels apart, so serverRow 2 is clicked at y 441.
    desktop.Click({380, 409 + 16 * serverRow});
    desktop.Click({430, 514});
}

void PlayTest::StartCharacter()
{
    See(CHARACTER_LIST_TITLE);
    desktop.Click({514, 424});
    // This also drops whatever was received before the entry, so a later Hear finds only what came
    // after it.
    Hear(sample::WORLD_ENTERED);
    See(MAIN_BAR_BUTTON);
    AwaitCameraAtRest();
}

void PlayTest::StartCharacterPressingAt(Point at)
{
    constexpr u32 PRESSING_AFTER_MS = 1500;

    See(CHARACTER_LIST_TITLE);
    desktop.Click({514, 424});
    desktop.MoveMouse(at);
    const auto entered = [&]
    {
        // Looks without removing, unlike Hear, so that requests caused by the presses stay in
        // server.received for the test to examine.
        return std::ranges::any_of(server.received,
                                   [](const auto& heard) { return heard.U32At(0) == sample::WORLD_ENTERED; });
    };
    u32 enteredMs = 0;
    Await(
        [&]
        {
            // Bursts, for the world's first frame comes within a few milliseconds of its entry.
            desktop.Xdotool({"click", "--repeat", "40", "--delay", "2", "1"});
            if (enteredMs == 0 && entered())
                enteredMs = NowMs();
            return enteredMs != 0 && NowMs() - enteredMs > PRESSING_AFTER_MS;
        });
    See(MAIN_BAR_BUTTON);
    AwaitCameraAtRest();
}

void PlayTest::AwaitNewFrame(Here here)
{
    // Switching between x 200 and 260 makes the arrow's arrival proof of a new frame: a picture
    // from before the move still has it at the other place.
    m_restingPlace.x = m_restingPlace.x == 200 ? 260 : 200;
    desktop.MoveMouse(m_restingPlace);
    See(ARROW.MovedBy(m_restingPlace), here);
}

// It glides in from above, and has arrived when a line of ground looks the same in two frames.
void PlayTest::AwaitCameraAtRest()
{
    const auto groundInNewFrame = [&]
    {
        AwaitNewFrame();
        const std::vector<u32> picture = desktop.Picture();
        const auto line = picture.begin() + 430 * PICTURE_WIDTH;
        return std::vector(line + 350, line + 450);
    };
    Await([&] { return groundInNewFrame() == groundInNewFrame(); });
}

void PlayTest::StartInWorld()
{
    StartAtLogin();
    LogIn();
    StartCharacter();
}

void PlayTest::ExpectCleanEnd()
{
    EXPECT_EQ(desktop.WaitForExit(*m_client), 0) << m_client->Output();
    // The log has to hold this one line and nothing else, so an error logged along the way fails
    // the test even when the exit status is 0.
    EXPECT_EQ(folder.LoggedLines(), std::vector<std::string>{"The client has ended."});
}

namespace
{
constexpr const char* SOUND_FILE = "sound.raw";
constexpr size_t BYTES_PER_SECOND = 44100 * 2 * 2; // the mixer's rate, two channels of 16 bits
constexpr size_t HALF_SECOND = BYTES_PER_SECOND / 2;
} // namespace

// Takes effect only when called before StartAtLogin, which hands the environment to the new
// process.
void PlayTest::CaptureSound()
{
    m_clientEnvironment = {"SDL_AUDIODRIVER=disk", std::string("SDL_DISKAUDIOFILE=") + SOUND_FILE};
}

size_t PlayTest::SoundPlayed() const
{
    std::error_code error;
    const auto size = std::filesystem::file_size(SOUND_FILE, error);
    // Cut down to whole stereo frames of 4 bytes, 1003 becoming 1000, so that offsets taken from
    // here never split a sample. A file not yet there counts as 0.
    return error ? 0 : size / 4 * 4;
}

// The share of samples, both channels together, that exceed 100 in magnitude; samples past the end
// of the file stay zero and count as silence.
double PlayTest::Loudness(size_t from, size_t to) const
{
    std::ifstream file(SOUND_FILE, std::ios::binary);
    std::vector<i16> samples((to - from) / 2);
    file.seekg(static_cast<std::streamoff>(from));
    file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(2 * samples.size()));
    const auto loud = std::ranges::count_if(samples, [](i16 sample) { return std::abs(sample) > 100; });
    return samples.empty() ? 0 : double(loud) / double(samples.size());
}

double PlayTest::LoudnessOfLastHalfSecond() const
{
    const size_t played = SoundPlayed();
    // With less than half a second written, -1 satisfies neither AwaitMusic nor AwaitQuiet, so
    // both go on waiting.
    return played >= HALF_SECOND ? Loudness(played - HALF_SECOND, played) : -1;
}

void PlayTest::AwaitMusic(Here here)
{
    Await([&] { return LoudnessOfLastHalfSecond() > 0.5; }, here);
}

void PlayTest::AwaitQuiet(Here here)
{
    Await([&] { return LoudnessOfLastHalfSecond() == 0; }, here);
}

double PlayTest::LoudnessSince(size_t played, double seconds, Here here)
{
    const size_t until = played + static_cast<size_t>(seconds * BYTES_PER_SECOND) / 4 * 4;
    Await([&] { return SoundPlayed() >= until; }, here);
    return Loudness(played, until);
}

void PlayTest::Await(const std::function<bool()>& condition, Here here)
{
    bool met = false;
    // The condition is tried before the exit status, so one that is met just as the client ends
    // still counts.
    desktop.WaitFor([&] { return (met = condition()) || m_client->ExitStatus(); });
    if (met)
        return;

    const std::string place = std::filesystem::path(here.file_name()).stem().concat("-") += std::to_string(here.line());
    WritePng("stuck-" + place, desktop.Picture());
    throw std::runtime_error("waited in vain at " + place + "\n" + m_client->Output() + ReadText("Error.Log"));
}

// Nearly all of its opaque pixels, since a particle or the cursor may pass over it.
bool PlayTest::Shows(const Sight& sight)
{
    // A reference into the cache: each texture is loaded on first use and kept for later calls.
    auto& [width, texels] = m_textures[sight.texture];
    if (texels.empty())
    {
        const Image image =
            LoadTxbImage("Texture\\" + std::string(sight.texture) + ".txb", PixelFormat::A8R8G8B8).value();
        width = image.width;
        texels.resize(image.pixels.size() / 4);
        std::memcpy(texels.data(), image.pixels.data(), image.pixels.size());
    }

    const std::vector<u32> picture = desktop.Picture();
    int opaque = 0;
    int matching = 0;
    for (int y = 0; y < sight.size.y; ++y)
    {
        for (int x = 0; x < sight.size.x; ++x)
        {
            const u32 texel = texels.at((sight.source.y + y) * width + sight.source.x + x);
            if (texel >> 24 < 240)
                continue;
            ++opaque;
            matching += IsNear(texel, picture.at((sight.at.y + y) * PICTURE_WIDTH + sight.at.x + x));
        }
    }
    // Of 200 opaque pixels 180 must match. Without the first test, a wholly transparent area would
    // count as shown anywhere.
    return opaque > 0 && matching >= opaque * 9 / 10;
}

void PlayTest::See(const Sight& sight, Here here)
{
    Await([&] { return Shows(sight); }, here);
}

void PlayTest::Click(const Sight& button, Here here)
{
    // Takes the cursor off the button and makes sure that the picture searched is newer than the
    // previous action.
    AwaitNewFrame(here);
    See(button, here);
    desktop.Click(button.Middle());
}

// Matches a request by its kind at offset 4 and other messages by their type at offset 0. The
// match and everything before it are removed, so tests must listen in the order of sending; a
// message skipped over is lost.
sample::Bytes PlayTest::Hear(int typeOrKind, Here here)
{
    const auto isIt = [=](const sample::Bytes& message)
    { return message.U16At(message.U32At(0) == sample::REQUEST ? 4 : 0) == typeOrKind; };
    std::vector<sample::Bytes>& heard = server.received;
    Await([&] { return std::ranges::any_of(heard, isIt); }, here);

    const auto found = std::ranges::find_if(heard, isIt);
    const sample::Bytes message = *found;
    heard.erase(heard.begin(), found + 1);
    return message;
}

// As the camera stands when the world is entered, over level ground.
Point PlayTest::OnScreen(sample::Spot spot, float height) const
{
    // Positions are relative to the player's own spot, which the camera looks at from 80 units
    // away, 45 degrees above the ground.
    const sample::Spot offset = spot - Where(sample::OWN_ID);
    const Mat4 view = LookAtRH(Normalize(Vec3{0, -1, 1}) * 80, {}, {0, 0, 1});
    const Vec3 pixel =
        Project({float(offset.x), float(offset.y), height}, view * PerspectiveFovRH(0.5f, 4.0f / 3, 0.1f, 250));
    return {Truncate(pixel.x), Truncate(pixel.y)};
}

void PlayTest::ClickInWorld(sample::Spot spot, float height, const Sight& cursor, Here here)
{
    Point at;
    Await(
        [&]
        {
            // Worked out anew on each try, since the spot's place on screen shifts when the
            // player's own spot changes.
            if (const Point now = OnScreen(spot, height); now != at)
                desktop.MoveMouse(at = now);
            return Shows(cursor.MovedBy(at));
        },
        here);
    desktop.Xdotool({"click", "1"});
}

void PlayTest::TalkTo(sample::CastId npc, Here here)
{
    // A press soon after another at the same place is a double click, which the world ignores.
    desktop.Click({300, 585});
    ClickInWorld(Where(npc), 3, SPEECH, here);
    EXPECT_EQ(Hear(sample::TALK, here).U16At(10), npc);
}

void PlayTest::Choose(int choice, Here here)
{
    AwaitNewFrame(here);
    See(Interface({264, 474}, {257, 16}, {255, 144 + 170}), here);
    // Answers lie 25 pixels apart, so choice 2 is clicked at y 398.
    desktop.Click({460, 144 + 204 + 25 * choice});
    EXPECT_EQ(Hear(sample::NPC_CHOICE, here).U16At(12), choice);
}
