/*
 * Makes, measures, crops and saves blocks of pixels held row by row. Cropped can also give a
 * bitmap a border, when asked for a box larger than the source. Both save methods go through Save,
 * which wraps the pixels in an SDL surface, opens the file and leaves only the encoding to the
 * function it is given.
 */
#include "engine/assets/bitmap.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace engine {

Bitmap::Bitmap(int columns, int rows, Pixel fill)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns * rows), fill) {}

Bitmap Bitmap::FromCoverage(int columns, int rows, std::span<const std::uint8_t> coverage, int margin) {
    Bitmap bitmap(columns + 2 * margin, rows + 2 * margin);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const std::uint8_t ink = coverage[static_cast<std::size_t>(y * columns + x)];
            // White multiplied by its opacity equals the opacity, so all four channels get the
            // same value.
            bitmap.At(x + margin, y + margin) = {ink, ink, ink, ink};
        }
    }
    return bitmap;
}

PixelBox Bitmap::InkedBox() const {
    int left = width;
    int right = -1;
    int top = height;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        const Pixel* row = &At(0, y);
        for (int x = 0; x < width; ++x) {
            if (row[x].a != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    // right is still -1 when no pixel had alpha, which gives the empty box. Ink in columns 2 to 5
    // gives a width of 4.
    return right < 0 ? PixelBox{} : PixelBox{left, top, right - left + 1, bottom - top + 1};
}

Bitmap Bitmap::Cropped(PixelBox box) const {
    Bitmap result(box.width, box.height);
    // A bitmap 4 wide, cropped from -1 with width 6, gets 1 repeated pixel before, 4 copied and 1
    // repeated after. The source must not be empty, because the edge pixels are read in any case.
    const int before = std::clamp(-box.x, 0, box.width);
    const int inside = std::clamp(width - box.x, before, box.width) - before;
    for (int y = 0; y < box.height; ++y) {
        const Pixel* from = &At(0, std::clamp(box.y + y, 0, height - 1));
        Pixel* to = std::fill_n(&result.At(0, y), before, from[0]);
        to = std::copy_n(from + std::clamp(box.x, 0, width), inside, to);
        std::fill_n(to, box.width - before - inside, from[width - 1]);
    }
    return result;
}

void Bitmap::Desaturate() {
    for (Pixel& pixel : pixels) {
        // The weights add up to 256, so the shift divides them out: white stays 255, and a grey
        // keeps its value.
        const auto luma = static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
        pixel = {luma, luma, luma, pixel.a};
    }
}

namespace {

constexpr int kJpegQuality = 75;

// Opened by the game itself, never through a link at the file's name, which would write the picture over a file
// elsewhere (the picture that a player shares is written into the data folder).
SDL_RWops* OpenToWrite(const std::filesystem::path& file) {
    const int handle = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (handle < 0) {
        SDL_SetError("%s", std::strerror(errno));
        return nullptr;
    }
    std::FILE* stream = fdopen(handle, "wb");
    if (!stream) {
        SDL_SetError("%s", std::strerror(errno));
        // The handle is still ours when fdopen fails; once it succeeds, closing the stream closes
        // the handle too.
        close(handle);
        return nullptr;
    }
    SDL_RWops* out = SDL_RWFromFP(stream, SDL_TRUE);
    if (!out) std::fclose(stream);
    return out;
}

template <class Write>
void Save(const Bitmap& bitmap, const std::filesystem::path& file, Write write) {
    // The surface only borrows the pixels, and saving only reads them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                                           bitmap.width * int{sizeof(Pixel)}, SDL_PIXELFORMAT_RGBA32);
    SDL_RWops* out = surface ? OpenToWrite(file) : nullptr;
    const bool saved = out != nullptr && write(surface, out) == 0;  // which closes it
    SDL_FreeSurface(surface);
    // Covers a failed surface, open or write, as each leaves its reason in SDL's error.
    if (!saved) throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
}

}  // namespace

void Bitmap::SavePng(const std::filesystem::path& file) const {
    Save(*this, file, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 1); });
}

void Bitmap::SaveJpeg(const std::filesystem::path& file) const {
    Save(*this, file,
         [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, 1, kJpegQuality); });
}

}  // namespace engine
