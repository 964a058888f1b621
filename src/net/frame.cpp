#include "net/frame.h"

#include "common/byte_reader.h"
#include "common/byte_writer.h"

std::span<u8> EncodeFrame(std::span<u8> buffer, std::span<const u8> payload, const Framing& framing, u8 salt)
{
    ByteWriter(buffer).U16(~static_cast<u32>(payload.size())).U8(~u32{salt}).U8(framing.tag);
    for (size_t i = 0; i < payload.size(); ++i)
        buffer[FRAME_HEADER_SIZE + i] = static_cast<u8>(~payload[i] + framing.key[i % framing.key.size()] + salt);
    return buffer.first(FRAME_HEADER_SIZE + payload.size());
}

std::optional<std::span<const u8>> FrameDecoder::Decode(size_t count, std::string_view key)
{
    const auto received = std::span(m_received).first(m_kept + count);
    ByteReader frames(received);
    size_t streamSize = 0;
    for (;;)
    {
        m_kept = frames.Remaining();
        const auto size = static_cast<u16>(~frames.U16());
        const auto salt = static_cast<u8>(~frames.U8());
        frames.Skip(1);
        const auto payload = frames.Bytes(size);
        if (!frames.Ok())
            break;
        for (size_t i = 0; i < payload.size(); ++i)
            m_stream[streamSize++] = static_cast<u8>(~(payload[i] - key[i % key.size()] - salt));
    }
    if (m_kept == received.size())
        return std::nullopt;

    std::ranges::copy(received.last(m_kept), m_received.begin());
    return std::span(m_stream).first(streamSize);
}
