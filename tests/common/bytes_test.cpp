/*
 * Checks the reader and the writer on small byte buffers, above all that both stay failed after
 * the first access that does not fit.
 */
#include "common/byte_reader.h"
#include "common/byte_writer.h"

#include <gtest/gtest.h>

TEST(ByteReader, ReadsLittleEndianFieldsAndTextsWithOrWithoutATerminator)
{
    const u8 bytes[] = {0xFE, 0x34, 0x12, 0xFD, 0xFF, 0xFF, 0xFF, 0, 0, 0xC0, 0x3F, 'a', 0, 'x', 'b', 'c'};
    ByteReader in(bytes);
    EXPECT_EQ(in.I8(), -2);
    EXPECT_EQ(in.U16(), 0x1234);
    EXPECT_EQ(in.I32(), -3);
    EXPECT_EQ(in.F32(), 1.5f);
    // The first text ends at its zero byte but uses up all three bytes, so the next begins at 'b'.
    EXPECT_EQ(in.Text(3), "a");
    EXPECT_EQ(in.Text(2), "bc");
    EXPECT_TRUE(in.Ok());
}

TEST(ByteReader, FailsForGoodAtAReadPastTheEnd)
{
    const u8 bytes[] = {1, 2, 3};
    ByteReader in(bytes);
    EXPECT_EQ(in.U32(), 0u);
    EXPECT_EQ(in.U8(), 0);
    EXPECT_FALSE(in.Ok());

    // In 32 bits this product would be 2.
    ByteReader list(bytes);
    EXPECT_EQ(list.Records(0x80000001, 2).Remaining(), 0u);
    EXPECT_FALSE(list.Ok());
}

TEST(ByteWriter, PadsAndCutsTextsAndLeavesOutWhatDoesNotFit)
{
    std::array<u8, 13> buffer;
    buffer.fill(0xEE);
    ByteWriter out(buffer);
    out.U32(0x01020304).Text("a", 3).Text("bcd", 2).Zeros(1);
    EXPECT_TRUE(out.Ok());

    // Ten of 13 bytes are used, so four do not fit; the single byte would, but the failure bars
    // it.
    out.U32(5).U8(6);
    EXPECT_FALSE(out.Ok());
    EXPECT_EQ(std::vector(out.Written().begin(), out.Written().end()),
              (std::vector<u8>{4, 3, 2, 1, 'a', 0, 0, 'b', 'c', 0}));
}
