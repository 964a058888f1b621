/*
 * Encodes a payload into one frame and cuts received bytes back into payloads. Header fields other
 * than the tag are stored inverted, and each payload byte is inverted and shifted by a key
 * character plus the salt. Decode joins the payloads of all complete frames and moves an
 * unfinished one to the front for the next read.
 */
#include "net/frame.h"

#include "common/byte_reader.h"
#include "common/byte_writer.h"

namespace
{

// The position counts from the start of a frame's payload.
struct FrameScrambler
{
    std::string_view key;
    u8 salt = 0;

    int OffsetAt(size_t position) const { return key[position % key.size()] + salt; }
    // With key character 65 and salt 10 the offset is 75: byte 0 becomes -1 + 75 = 74, and
    // Unscramble takes 74 - 75 = -1 back to 0.
    u8 Scramble(u8 byte, size_t position) const { return static_cast<u8>(~byte + OffsetAt(position)); }
    u8 Unscramble(u8 byte, size_t position) const { return static_cast<u8>(~(byte - OffsetAt(position))); }
};

struct NetFrame
{
    u8 salt = 0;
    std::span<const u8> payload; // scrambled
};

// Nothing when the bytes end before the frame does.
std::optional<NetFrame> ReadFrame(ByteReader& bytes)
{
    const auto size = static_cast<u16>(~bytes.U16());
    const auto salt = static_cast<u8>(~bytes.U8());
    bytes.Skip(1); // the framing tag
    const NetFrame frame{.salt = salt, .payload = bytes.Bytes(size)};
    return bytes.Ok() ? std::optional(frame) : std::nullopt;
}

} // namespace

std::span<u8> EncodeFrame(std::span<u8> buffer, std::span<const u8> payload, const Framing& framing, u8 salt)
{
    ByteWriter(buffer).U16(~static_cast<u32>(payload.size())).U8(~u32{salt}).U8(framing.tag);
    const FrameScrambler scrambler{framing.key, salt};
    for (size_t i = 0; i < payload.size(); ++i)
        buffer[FRAME_HEADER_SIZE + i] = scrambler.Scramble(payload[i], i);
    return buffer.first(FRAME_HEADER_SIZE + payload.size());
}

std::optional<std::span<const u8>> FrameDecoder::Decode(size_t count, std::string_view key)
{
    m_kept += count;
    const auto received = std::span(m_received).first(m_kept);
    ByteReader bytes(received);
    size_t streamSize = 0;
    while (const auto frame = ReadFrame(bytes))
    {
        const FrameScrambler scrambler{key, frame->salt};
        // m_stream cannot overflow: m_received holds one header more than it, and each frame sheds
        // a header.
        for (size_t i = 0; i < frame->payload.size(); ++i)
            m_stream[streamSize++] = scrambler.Unscramble(frame->payload[i], i);
        m_kept = bytes.Remaining();
    }
    // A frame takes at least its header, so an unchanged count means that none was complete.
    if (m_kept == received.size())
        return std::nullopt;

    std::ranges::copy(received.last(m_kept), m_received.begin());
    return std::span(m_stream).first(streamSize);
}
