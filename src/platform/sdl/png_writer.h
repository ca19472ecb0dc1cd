#pragma once
// WritePng: a frame as a PNG file, fast.
//
// SDL_image's IMG_SavePNG compresses a 1080 x 1920 frame with libpng's defaults in over
// 100 ms. Screenshots are written once and looked at, not shipped, so this writer takes
// zlib's fastest level with no row filter: about 30 ms for a frame of the game, and files
// about as small (flat interface colours compress well either way). 8-bit RGBA, no
// interlacing; readable by anything that reads PNG.

// Rows are asked for one at a time and compressed as they come, so writing takes a few
// hundred kilobytes beyond the image, whatever its size.

#include <cstdint>
#include <functional>
#include <string>

namespace qb {

// Fills `out` with row `y` (from the top): `width` pixels, 4 bytes each, R, G, B, A.
using PngRowSource = std::function<void(int y, uint8_t* out)>;

// Writes a width x height image. False (and the reason in `error`) when the file cannot be
// written; a file begun is then removed.
bool WritePng(const std::string& path, int width, int height, const PngRowSource& rows, std::string* error);

}  // namespace qb
