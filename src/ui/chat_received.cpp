// Where chat from the server is shown.
#include "render/fonts.h"
#include "render/text_lines.h"
#include "ui/chat.h"
#include "world/actors/actor.h"

namespace
{

// Sorts received text by its channel number into the actor's bubble, lines of the log or the
// notice box. Speech is logged as the bubble's own text, with the name in front, so it reaches the
// log only if ShowBubble could fill the bubble. Bubble and notice keep their text and a frame
// count in shared state.
enum Channel
{
    CHANNEL_SPEECH = 0,
    CHANNEL_WHISPER = 1,
    CHANNEL_NOTICE = 4,
    CHANNEL_BUBBLE = 6,
    CHANNEL_8 = 8,
};

constexpr int SPEECH_FRAMES = 180;
constexpr int BUBBLE_FRAMES = 100;
constexpr int FRAMES_PER_TWO_BYTES = 5;
constexpr int NOTICE_FRAMES = 600;
constexpr Vec2 NOTICE_CENTRE{400, 75};

// Returns the bubble's line, measured by the lines that are drawn in it; none when there is no such actor or the
// line would not fit.
std::string_view ShowBubble(u16 actorId, std::string_view text, int baseFrames)
{
    Actor* actor = FindActor(actorId);
    // Counts name, colon and text together, so a line that is too long is refused whole instead of
    // being cut.
    if (!actor || actor->m_szName.Length() + 1 + text.size() > actor->m_szSpeech.CAPACITY)
        return {};

    auto& speech = actor->m_szSpeech;
    speech = actor->m_szName;
    speech.Append(":");
    speech.Append(text);
    actor->m_nSpeechLines = FillLines(SPEECH_LINE_BYTES, MAX_SPEECH_LINES, speech).Count();
    // Longer lines stay longer: 20 bytes of speech give 180 + 5 * 10 = 230 frames, and an odd last
    // byte adds nothing.
    actor->m_iSpeechFrames = baseFrames + FRAMES_PER_TWO_BYTES * (speech.Length() / 2);
    return speech;
}

void ShowNotice(std::string_view text)
{
    g_szNoticeText = text;
    g_nNoticeTicks = NOTICE_FRAMES;

    const int lines = FillLines(NOTICE_LINE_BYTES, NOTICE_MAX_LINES, g_szNoticeText).Count();
    // Text that wraps gets the full width of 60 bytes, a single line only its own length.
    const int widthBytes = lines > 1 ? NOTICE_LINE_BYTES : g_szNoticeText.Length();
    const Vec2 half =
        Vec2{static_cast<float>(widthBytes * g_iTextCellWidth), static_cast<float>(lines * g_iTextCellHeight)} * 0.5f;
    g_fNoticeLeft = NOTICE_CENTRE.x - half.x;
    g_fNoticeRight = NOTICE_CENTRE.x + half.x;
    g_fNoticeTop = NOTICE_CENTRE.y - half.y;
    g_fNoticeBottom = NOTICE_CENTRE.y + half.y;
}

} // namespace

void ShowChatMessage(int channel, u16 actorId, std::string_view senderName, std::string_view text)
{
    switch (channel)
    {
    case CHANNEL_SPEECH: AddChatLine(ShowBubble(actorId, text, SPEECH_FRAMES), CHAT_COLOR_NORMAL); break;
    case CHANNEL_WHISPER:
        AddWhisperName(senderName);
        AddChatLine(text, CHAT_COLOR_WHISPER);
        break;
    case CHANNEL_NOTICE:
        ShowNotice(text);
        AddChatLine(text, CHAT_COLOR_NOTICE);
        break;
    case CHANNEL_BUBBLE: ShowBubble(actorId, text, BUBBLE_FRAMES); break;
    // Channel 8 has colour 6, not 8, so it cannot go through the default below.
    case CHANNEL_8: AddChatLine(text, CHAT_COLOR_CHANNEL_8); break;
    default: // the channels between these have the colour of their own number
        // Channels 2, 3, 5 and 7 pass this test; a number below 0 or above 8 shows nothing.
        if (channel > CHANNEL_SPEECH && channel < CHANNEL_8)
            AddChatLine(text, channel);
        break;
    }
}
