/*
 * Decodes image files into one fixed pixel layout and compares two such bitmaps square by square,
 * so that a small local change is not averaged away over the whole picture.
 */
#include "support/pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace support {

engine::Bitmap ReadPicture(const std::filesystem::path& file) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> read(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!read) return {};
    // Files decode to various surface formats; converting to four bytes in R, G, B, A order lets
    // whole rows be copied as pixels below.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return {};
    engine::Bitmap picture(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are found by pitch, in bytes, because a surface may pad each row beyond its width.
        const auto* row = reinterpret_cast<const engine::Pixel*>(static_cast<const std::uint8_t*>(rgba->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * rgba->pitch);
        std::copy_n(row, rgba->w, &picture.At(0, y));
    }
    return picture;
}

double MostChangedSquare(const engine::Bitmap& a, const engine::Bitmap& b, int side) {
    if (a.width != b.width || a.height != b.height || a.IsEmpty()) return 255;
    double most = 0;
    for (int top = 0; top < a.height; top += side) {
        for (int left = 0; left < a.width; left += side) {
            // Squares at the right and bottom edges are cut to the picture: at width 100 and side
            // 64 the second spans 64 to 100.
            const int right = std::min(left + side, a.width);
            const int bottom = std::min(top + side, a.height);
            long sum = 0;
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x < right; ++x) {
                    const engine::Pixel& p = a.At(x, y);
                    const engine::Pixel& q = b.At(x, y);
                    sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
                }
            }
            // Divides by the square's real area and three channels; alpha is not compared. In a
            // full square of 64, one column turned from black to white gives 64 * 765 / 12288,
            // about 3.98.
            most = std::max(most, static_cast<double>(sum) / (3.0 * (right - left) * (bottom - top)));
        }
    }
    return most;
}

}  // namespace support
