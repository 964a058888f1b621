// The unit on the wire in both directions: a four-byte header and a payload scrambled with the link's key and a salt.
#pragma once

#include "platform/types.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

constexpr size_t FRAME_HEADER_SIZE = 4;
constexpr size_t MAX_FRAME_PAYLOAD = 0xFFFF;

// What tells the frames of the login link from those of the game link.
struct Framing
{
    std::string_view key; // not empty
    u8 tag = 0;
};

// The buffer must have room for the header and the payload. Returns the filled part of it.
std::span<u8> EncodeFrame(std::span<u8> buffer, std::span<const u8> payload, const Framing& framing, u8 salt);

// Turns received bytes into messages, wherever the reads happen to split the frames.
class FrameDecoder
{
public:
    // Where the next read goes. It is never empty, and may be smaller than what waits.
    std::span<u8> Room() { return std::span(m_received).subspan(m_kept); }

    // After that many bytes were put into Room: the joined payloads of the frames that are now complete, or nothing
    // when none is. They stay valid until the next call. An incomplete frame is kept.
    std::optional<std::span<const u8>> Decode(size_t count, std::string_view key);

    bool HoldsPartOfFrame() const { return m_kept > 0; }
    void Reset() { m_kept = 0; }

private:
    std::array<u8, FRAME_HEADER_SIZE + MAX_FRAME_PAYLOAD> m_received{};
    std::array<u8, MAX_FRAME_PAYLOAD> m_stream{};
    size_t m_kept = 0;
};
