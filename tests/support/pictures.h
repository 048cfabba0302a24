// Pictures that the game has written, read back and told apart as a player would see them.
#pragma once

#include <filesystem>

#include "engine/assets/bitmap.h"

namespace support {

// Empty when the file cannot be read as a picture.
engine::Bitmap ReadPicture(const std::filesystem::path& file);

// The largest mean difference of colour, out of 255, over the squares of `side` pixels that tile both pictures: what
// a player would see stands out in its square, where the noise of a JPEG does not. 255 when their sizes differ.
double MostChangedSquare(const engine::Bitmap& a, const engine::Bitmap& b, int side = 64);

}  // namespace support
