/*
 * Checks EncodeFrame and FrameDecoder against a frame worked out by hand and against streams cut
 * into reads of many sizes. Decoded plays the socket: it copies a piece into the decoder's Room,
 * passes its length to Decode and collects what comes out.
 */
#include "net/frame.h"

#include "sample/server/link.h"
#include "sample/server/messages.h"

#include <gtest/gtest.h>

namespace
{

using sample::Bytes;

constexpr std::string_view KEY = "Lumen";

// The messages that come out when the wire is read in pieces of at most that size.
Bytes Decoded(const Bytes& wire, size_t readSize)
{
    const auto decoder = std::make_unique<FrameDecoder>();
    Bytes messages;
    for (size_t offset = 0; offset < wire.size();)
    {
        // The decoder's free room caps the read as well, so a readSize of 100'000 cannot write
        // past it.
        const size_t count = std::min({readSize, wire.size() - offset, decoder->Room().size()});
        std::copy_n(wire.data() + offset, count, decoder->Room().begin());
        offset += count;
        if (const auto stream = decoder->Decode(count, KEY))
            messages.insert(messages.end(), stream->begin(), stream->end());
    }
    EXPECT_FALSE(decoder->HoldsPartOfFrame());
    return messages;
}

TEST(Frame, MatchesBytesWorkedOutByHand)
{
    const Bytes payload{1, 0, 0, 0, 5, 0};
    const Bytes wire{0xF9, 0xFF, 0xEF, 0xFF, 0x5A, 0x84, 0x7C, 0x74, 0x78, 0x5B};

    // The frame is four bytes longer than its payload, here 10 for 6.
    Bytes encoded(wire.size());
    EncodeFrame(encoded, payload, {KEY, 0xFF}, 0x10);
    EXPECT_EQ(encoded, wire);
    EXPECT_EQ(Decoded(wire, wire.size()), payload);
}

TEST(Frame, FramesOfEverySizeSurviveEverySplit)
{
    const Bytes first = sample::BytesOf("seven b");
    const Bytes largest(MAX_FRAME_PAYLOAD, 0xA5);
    const Bytes last = sample::BytesOf("end");
    // The empty frame in second place must add no bytes and must not stop the frames behind it.
    const Bytes wire = sample::Join({sample::Frame(first, KEY, 0), sample::Frame({}, KEY),
                                     sample::Frame(largest, KEY, 255), sample::Frame(last, KEY, 77)});

    for (const size_t readSize : {1, 2, 3, 5, 11, 12, 40'000, 100'000})
        EXPECT_TRUE(Decoded(wire, readSize) == sample::Join({first, largest, last})) << readSize;
}

} // namespace
