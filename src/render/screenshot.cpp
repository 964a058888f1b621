/*
 * Writes the current picture to the first free numbered PCX file in the Cap folder. The header is
 * followed by the rows from top to bottom, each split into three colour planes that are run-length
 * coded separately.
 */
#include "render/screenshot.h"

#include "common/byte_writer.h"
#include "common/format.h"
#include "common/paths.h"
#include "platform/files.h"
#include "render/images/pcx.h"
#include "render/render_device.h"

#include <string>
#include <vector>

namespace
{

constexpr int LAST_SCREENSHOT = 9999;

std::string PcxHeader()
{
    constexpr int MANUFACTURER = 10;
    constexpr int VERSION = 5;
    constexpr int RUN_LENGTH_CODED = 1;
    constexpr int BITS_PER_PLANE = 8;
    constexpr int DOTS_PER_INCH = 96;
    constexpr int PALETTE_SIZE = 48;
    constexpr int IN_COLOUR = 1;

    std::array<u8, PCX_HEADER_SIZE> bytes{};
    ByteWriter header(bytes);
    header.U8(MANUFACTURER).U8(VERSION).U8(RUN_LENGTH_CODED).U8(BITS_PER_PLANE);
    // The corners are inclusive, hence the last pixel rather than the size.
    header.U16(0).U16(0).U16(PICTURE_WIDTH - 1).U16(PICTURE_HEIGHT - 1).U16(DOTS_PER_INCH).U16(DOTS_PER_INCH);
    header.Zeros(PALETTE_SIZE).U8(0).U8(PCX_PLANES).U16(PICTURE_WIDTH).U16(IN_COLOUR);
    return {bytes.begin(), bytes.end()};
}

void AppendPlaneLine(std::string& file, std::span<const u32> row, int shift)
{
    const auto valueAt = [&](size_t x) { return static_cast<u8>(row[x] >> shift); };
    for (size_t x = 0; x < row.size();)
    {
        const u8 value = valueAt(x);
        size_t run = 1;
        while (run < PCX_LONGEST_RUN && x + run < row.size() && valueAt(x + run) == value)
            ++run;
        // A byte at or above the mark would be read as a run length, so even a single one needs a
        // run of 1 before it. Five bytes of 10 become mark + 5, 10; a lone 10 stays as it is.
        if (run > 1 || value >= PCX_RUN_MARK)
            file += static_cast<char>(PCX_RUN_MARK + run);
        file += static_cast<char>(value);
        x += run;
    }
}

std::string ScreenshotFile()
{
    std::vector<u32> pixels(size_t{PICTURE_WIDTH} * PICTURE_HEIGHT);
    g_pDevice->ReadTarget(pixels);

    std::string file = PcxHeader();
    for (size_t y = 0; y < PICTURE_HEIGHT; ++y)
    {
        // Red, green, then blue.
        for (const int shift : {16, 8, 0})
            AppendPlaneLine(file, std::span(pixels).subspan(y * PICTURE_WIDTH, PICTURE_WIDTH), shift);
    }
    return file;
}

} // namespace

bool SaveScreenshotPcx()
{
    MakeFolder(Format("%s\\Cap", g_szBaseDir));
    for (int number = 1; number <= LAST_SCREENSHOT; ++number)
    {
        const GamePath path = Format("%s\\Cap\\Cap%d.pcx", g_szBaseDir, number);
        // With Cap1 and Cap3 present, the next picture is Cap2. The target is read only once a
        // free name is found.
        if (!FileSize(path))
            return SaveFile(path, ScreenshotFile());
    }
    return false;
}
