/*
 * Saves a picture as a PNG through cairo, replacing an earlier one of that name.
 */
#include "support/png.h"

#include <cairo.h>

#include <filesystem>

void WritePng(std::string_view name, std::vector<u32> pixels)
{
    const std::filesystem::path folder = std::filesystem::path(BUILD_FOLDER) / "screenshots";
    std::filesystem::create_directories(folder);

    // The surface uses the vector's memory without copying it, so it must be destroyed before
    // pixels goes. RGB24 takes four bytes per pixel and ignores the top one.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<u8*>(pixels.data()), CAIRO_FORMAT_RGB24, PICTURE_WIDTH, PICTURE_HEIGHT, 4 * PICTURE_WIDTH);
    cairo_surface_write_to_png(surface, (folder / name).concat(".png").c_str());
    cairo_surface_destroy(surface);
}
