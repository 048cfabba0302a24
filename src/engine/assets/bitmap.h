// Pixels in memory: what a drawing or a glyph becomes on its way to a texture, and what a screenshot is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace engine {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

// In pixels from the top left.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Top row first. Colours are already multiplied by their alpha, so filtering an edge cannot darken it.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {});
    // White ink of the given opacities, inside `margin` clear pixels.
    static Bitmap FromCoverage(int columns, int rows, std::span<const std::uint8_t> coverage, int margin = 0);

    Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels[Index(x, y)]; }
    bool IsEmpty() const { return pixels.empty(); }

    // The smallest box around all that is not clear.
    PixelBox InkedBox() const;
    // Where the box reaches outside, the nearest edge pixel is repeated.
    Bitmap Cropped(PixelBox box) const;
    void Desaturate();

    // Both throw when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
    void SaveJpeg(const std::filesystem::path& file) const;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width + x); }
};

}  // namespace engine
