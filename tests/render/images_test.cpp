/*
 * Builds small TXB, TGA, PCX and BMP files in memory, decodes them through the image readers and
 * compares the pixels. Decode saves a built file, runs the reader on it and widens the result to
 * 32-bit values, with an empty list standing for a refusal. The later tests load textures, draw
 * them on a device and read the picture back, or save the picture and compare the file with it.
 */
#include "common/error_log.h"
#include "common/message_text.h"
#include "render/images.h"
#include "render/screenshot.h"
#include "render/sprite2d.h"
#include "render/texture_manager.h"
#include "sample/writers/bytes.h"
#include "support/device_test.h"
#include "support/game_folder.h"

#include <cstring>

namespace
{

using sample::Bytes;
using Pixels = std::vector<u32>;
using Reader = std::optional<Image> (*)(std::string_view, PixelFormat);

constexpr PixelFormat WIDE = PixelFormat::A8R8G8B8;
constexpr PixelFormat NARROW = PixelFormat::A1R5G5B5;

std::optional<Image> ReadBmp(std::string_view path, PixelFormat)
{
    return LoadBmpImage(path);
}

// Unless said otherwise the images are one pixel wide and two high, so that the order of the rows shows.
Bytes Txb(int kind, const Bytes& pixels, int width = 1, int height = 2)
{
    // Kind 1 carries a palette behind the 32-byte header: 256 entries of 4 bytes bring it to 1056.
    Bytes file(kind == 1 ? 1056 : 32);
    file.Text(0, "TXB ").U16(4, width).U16(6, height).U8(8, kind);
    if (kind == 1)
        file.Place(32, {0, 255, 255, 255, 3, 0xF8, 0x80, 0x08});
    return file.Append(Deflate(pixels));
}

Bytes Tga(int type, int bits, const Bytes& pixels)
{
    // Byte 0 gives the length of the id behind the 18-byte header. A reader that ignored it would
    // take the id for palette or pixels.
    Bytes file = Bytes(18).U8(0, 2).U8(2, type).U16(12, 1).U16(14, 2).U8(16, bits).Text(18, "id");
    if (type == 1)
        file.U16(5, 2).U8(7, 24).Append({255, 0, 255, 0x08, 0x80, 0xF8});
    return file.Append(pixels);
}

Bytes Pcx(const Bytes& runs)
{
    // The corners are inclusive: x from 3 to 3 and y from 5 to 6 make one pixel by two.
    return Bytes(128).U16(4, 3).U16(6, 5).U16(8, 3).U16(10, 6).Append(runs);
}

Bytes Bmp(int bits, int height, const Bytes& palette, const Bytes& rows)
{
    // Pixels start behind the 54 header bytes and the palette. A negative height marks rows stored
    // top first.
    Bytes file = Bytes(54).Text(0, "BM").U32(10, 54 + std::ssize(palette)).U32(14, 40).U32(18, 1).U32(22, height);
    return file.U16(28, bits).Append(palette).Append(rows);
}

// Empty when the reader refuses the file.
Pixels Decode(Reader reader, const Bytes& file, PixelFormat format)
{
    Save("./image", file);
    const std::optional<Image> image = reader("image", format);
    // The values start at zero, so a 16-bit pixel copied into the low half leaves the high half
    // clear.
    Pixels pixels(image ? image->width * image->height : 0);
    for (size_t i = 0; i < pixels.size(); ++i)
        std::memcpy(&pixels[i], &image->pixels[i * BytesPerPixel(format)], BytesPerPixel(format));
    return pixels;
}

struct Case
{
    const char* name;
    Reader reader;
    Bytes file;
    PixelFormat format;
    Pixels expected;
};

std::vector<Case> SoundFiles()
{
    // Expected pixels are listed top row first, so files stored bottom row first come out swapped:
    // 34 12 CD AB gives 0xABCD, then 0x1234. Going to 16 bits, a TXB alpha of 8 sets the alpha bit
    // and 7 does not, while for TGA the border lies between 127 and 128. In the PCX, 193 is a run
    // of one, needed because 0xF8 would itself read as a run; red 31, green 16 and blue 1 pack
    // into 0xFE01. The BMP index 9 lies past its single palette entry and gives opaque black.
    return {
        {"TXB indexed", LoadTxbImage, Txb(1, {0, 1}), WIDE, {0x03F88008, 0}},
        {"TXB indexed, 16", LoadTxbImage, Txb(1, {0, 1}), NARROW, {0xFE01, 0}},
        {"TXB 16", LoadTxbImage, Txb(2, {0x34, 0x12, 0xCD, 0xAB}), NARROW, {0xABCD, 0x1234}},
        {"TXB 16, widened", LoadTxbImage, Txb(2, {0x1F, 0, 0, 0xFC}), WIDE, {0xFFFF0000, 0xFF}},
        {"TXB 32", LoadTxbImage, Txb(3, {1, 2, 3, 4, 5, 6, 7, 8}), WIDE, {0x08070605, 0x04030201}},
        {"TXB 32, 16", LoadTxbImage, Txb(3, {8, 0, 0, 7, 0, 0, 8, 8}), NARROW, {0x8400, 1}},
        {"TGA blank", LoadTgaImage, Tga(0, 0, {}).Slice(0, 18), WIDE, {0, 0}},
        {"TGA mapped", LoadTgaImage, Tga(1, 8, {0, 1}), WIDE, {0xFFF88008, 0}},
        {"TGA 16", LoadTgaImage, Tga(2, 16, {0x34, 0x12, 0xCD, 0xAB}), NARROW, {0xABCD, 0x1234}},
        {"TGA 24", LoadTgaImage, Tga(2, 24, {8, 0, 0, 0, 0, 8}), NARROW, {0x8400, 0x8001}},
        {"TGA 32, 16", LoadTgaImage, Tga(2, 32, {8, 0, 0, 127, 0, 0, 8, 128}), NARROW, {0x8400, 1}},
        {"PCX", LoadPcxImage, Pcx({193, 0xF8, 0x80, 0x08, 195, 7}), NARROW, {0xFE01, 0}},
        {"BMP 24", ReadBmp, Bmp(24, 2, {}, {1, 2, 3, 0, 4, 5, 6, 0}), WIDE, {0xFF060504, 0xFF030201}},
        {"BMP 8, top first", ReadBmp, Bmp(8, -2, {1, 2, 3, 0}, Bytes(8).U8(4, 9)), WIDE, {0xFF030201, 0xFF000000}},
    };
}

TEST(Images, EveryKindDecodesAndNoneWhenItIsCutShort)
{
    const TempFolder folder;
    for (const Case& c : SoundFiles())
    {
        EXPECT_EQ(Decode(c.reader, c.file, c.format), c.expected) << c.name;
        // Every shortened copy tried must be refused. Lengths grow by one near both ends of the
        // file and by 20 in between, so a long palette costs few steps.
        for (size_t size = 0; size < c.file.size(); size += size < 40 || size + 40 > c.file.size() ? 1 : 20)
            EXPECT_EQ(Decode(c.reader, c.file.Slice(0, size), c.format), Pixels()) << c.name << " at " << size;
    }
}

TEST(Images, UnsoundFilesAreRefused)
{
    const TempFolder folder;
    // Several files are complete and fail on one value alone. 1024 by 1536 pixels of 4 bytes are
    // exactly the 6 MiB supplied, so the size itself is refused. Writing 32 bits at offset 12 of
    // the TGA sets width and height to 65535 together. A PCX run of 7 overshoots the 6 bytes of
    // the picture, and INT32_MIN has no positive counterpart.
    const Case cases[] = {
        {"magic", LoadTxbImage, Txb(3, Bytes(8)).U8(3, '!'), WIDE},
        {"unknown kind", LoadTxbImage, Txb(4, Bytes(8)), WIDE},
        {"too few pixels", LoadTxbImage, Txb(3, Bytes(7)), WIDE},
        {"no width", LoadTxbImage, Txb(3, Bytes(8), 0), WIDE},
        {"huge", LoadTxbImage, Txb(3, Bytes(8), 65535, 65535), WIDE},
        {"beyond the buffer", LoadTxbImage, Txb(3, Bytes(6 << 20), 1024, 1536), WIDE},
        {"TGA 24 to 32", LoadTgaImage, Tga(2, 24, Bytes(6)), WIDE},
        {"TGA packed", LoadTgaImage, Tga(10, 32, Bytes(8)), WIDE},
        {"TGA index", LoadTgaImage, Tga(1, 8, {0, 2}), WIDE},
        {"TGA huge", LoadTgaImage, Tga(0, 0, {}).U32(12, 0xFFFFFFFF), WIDE},
        {"PCX run past the end", LoadPcxImage, Pcx({199, 9}), NARROW},
        {"PCX inside out", LoadPcxImage, Pcx({198, 9}).U16(8, 0), NARROW},
        {"BMP least height", ReadBmp, Bmp(24, INT32_MIN, {}, Bytes(8)), WIDE},
        {"BMP offset", ReadBmp, Bmp(24, 2, {}, Bytes(8)).U32(10, 0xFFFFFFFF), WIDE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Decode(c.reader, c.file, c.format), Pixels()) << c.name;
}

TEST(Images, OnlyABrokenStreamIsLogged)
{
    const GameFolder folder;
    ASSERT_TRUE(LoadMessageTexts("Data\\Message.txt"));
    ResetErrorLog("Error.Log");
    // A wrong magic logs nothing. The two cut files keep 4 bytes of stream behind the header, and
    // kinds 2 and 3 each log their own text, in this order.
    Decode(LoadTxbImage, Txb(2, Bytes(4)).U8(3, '!'), NARROW);
    Decode(LoadTxbImage, Txb(2, Bytes(4)).Slice(0, 36), NARROW);
    Decode(LoadTxbImage, Txb(3, Bytes(8)).Slice(0, 36), NARROW);
    EXPECT_EQ(folder.LoggedLines(), (std::vector<std::string>{"inflate Z_NO_FLUSH Error !", "inflate Error !"}));
}

using Textures = DeviceTest;

TEST_F(Textures, SlotsAreFilledInOrderAndFreedByTag)
{
    for (const char* name : {"./a.txb", "./b.TXB"})
        Save(name, Txb(3, Bytes(8)));
    TextureManager manager;
    // The file exists, yet its capital extension is turned down and takes no slot, as the loop
    // below still begins at 0.
    EXPECT_EQ(manager.Load("b.TXB", WIDE, TEXTURE_TAG_ZONE), NO_TEXTURE);
    for (int slot = 0; slot < TextureManager::SLOT_COUNT; ++slot)
        ASSERT_EQ(manager.Load("a.txb", WIDE, static_cast<TextureTag>(slot % 4)), slot);
    EXPECT_EQ(manager.Load("a.txb", WIDE, TEXTURE_TAG_ZONE), NO_TEXTURE);

    // Tags were dealt out as slot % 4, so this empties slot 2 and leaves slot 3 loaded.
    manager.FreeTag(TEXTURE_TAG_ZONE);
    EXPECT_TRUE(manager.Bind(0, 3));
    EXPECT_FALSE(manager.Bind(0, 2));
    EXPECT_EQ(g_pDevice->GetTexture(0), nullptr);
    // The failed Bind cleared the stage, so slot 3 must be set anew although it was bound just
    // before.
    EXPECT_TRUE(manager.Bind(0, 3));
    EXPECT_NE(g_pDevice->GetTexture(0), nullptr);
    EXPECT_EQ(manager.Load("a.txb", WIDE, TEXTURE_TAG_SCREEN), 2);
}

TEST_F(Textures, ASmallerLevelIsOpaqueWhereThreeOfFourPixelsAre)
{
    // Two opaque reds in the left block, three in the right one.
    Save("./a.txb", Txb(2, Bytes(16).U32(0, 0xFC00FC00).U32(4, 0xFC00FC00).U16(12, 0xFC00), 4, 2));
    const std::unique_ptr<Texture> texture = CreateTextureFrom(LoadTxbImage("a.txb", NARROW), 2);
    g_pDevice->SetTexture(0, texture.get());
    g_pDevice->state.cull = Cull::None;
    g_pDevice->state.stage[0].mipmaps = true;
    g_pDevice->Clear(0x0000FF);
    Sprite2D sprite;
    sprite.SetRect(0, 0, 2, 1);
    sprite.DrawAt({0, 0});
    // Two opaque pixels of four leave the left block clear, and the blue shows. The right block
    // has three, and its red is averaged over all four: 31 * 3 / 4 gives 23, and 23 * 255 / 31 is
    // 189, or 0xBD.
    EXPECT_EQ(PixelAt(0, 0), 0x0000FFu);
    EXPECT_TRUE(ColourNear(PixelAt(1, 0), 0xBD0000));

    // A format without alpha counts the same bit, and shows black where the other shows nothing.
    TextureManager manager;
    ASSERT_TRUE(manager.Bind(0, manager.LoadMipmapped("a.txb", PixelFormat::X1R5G5B5, TEXTURE_TAG_ZONE, 2)));
    sprite.Draw();
    EXPECT_EQ(PixelAt(0, 0), 0u);
}

using Screenshots = DeviceTest;

TEST_F(Screenshots, AnotherProgramReadsBackTheVeryPixels)
{
    g_pDevice->state.cull = Cull::None;
    ScreenQuad quad;
    PlaceQuad(quad, 30, 20, 700, 400);
    quad[TOP_LEFT].colour = 0xFFFF0000;
    quad[BOTTOM_RIGHT].colour = 0xFF0040C0;
    g_pDevice->DrawQuad(quad);
    g_pDevice->Present();

    // A number already taken is skipped, so the two shots land in Cap1 and Cap3.
    WriteText("Cap/Cap2.pcx", "taken");
    ASSERT_TRUE(SaveScreenshotPcx());
    ASSERT_TRUE(SaveScreenshotPcx());
    EXPECT_EQ(ReadText("Cap/Cap2.pcx"), "taken");
    EXPECT_EQ(ReadText("Cap/Cap1.pcx"), ReadText("Cap/Cap3.pcx"));

    // This needs ImageMagick's convert on the path. It writes red, green and blue bytes for each
    // pixel, the order the loop below builds.
    ASSERT_EQ(std::system("convert Cap/Cap1.pcx -depth 8 rgb:read.raw"), 0);
    std::string expected;
    for (const u32 pixel : Picture())
        expected += {static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 8), static_cast<char>(pixel)};
    EXPECT_TRUE(ReadText("read.raw") == expected);
}

TEST_F(Screenshots, OneThatCannotBeWrittenIsReported)
{
    // A plain file named Cap stands where the folder is needed, so the save must answer false.
    WriteText("./Cap", "a file in the folder's place");
    EXPECT_FALSE(SaveScreenshotPcx());
}

} // namespace
