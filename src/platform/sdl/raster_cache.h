#pragma once
// RasterCache: rasterized sprites kept on disk between runs, so a second start draws its
// first frame without rasterizing any SVG (a 200 px monster takes 2 to 4 ms through
// SDL_image, the full-screen background over 60 ms; reading either back takes well under 1).
//
// One file per sprite and requested size, "<name>-<w>x<h>.qbr" in the directory, holding a
// header (magic, version, the image's size, the sprite's name, a hash of the SVG's bytes, a
// checksum of the pixels) and the ARGB8888 pixels. An entry is used only when all of that
// agrees with what is asked: a changed SVG (another hash), a truncated or damaged file or a
// file of another sprite that maps to the same name reads as absent, and the sprite is
// rasterized again and the file replaced. Files are written to a temporary name and renamed,
// so a crash or a second process never leaves a torn entry.
//
// The directory is kept under `budgetBytes`: when a new cache is opened over a directory
// that holds more, the files used longest ago (by modification time, which a successful
// load refreshes) are removed. Errors never fail drawing: a directory that cannot be made or
// written just makes every load miss. Main thread.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace qb {

class RasterCache {
public:
    // An empty directory disables the cache.
    explicit RasterCache(std::filesystem::path directory, uintmax_t budgetBytes = uintmax_t{96} << 20);

    bool Enabled() const { return !directory_.empty(); }

    // The pixels stored for (sprite, width x height) rasterized from source bytes with this
    // hash: a new ARGB8888 surface the caller frees, or null.
    SDL_Surface* Load(const std::string& sprite, uint64_t sourceHash, int width, int height) const;
    // Stores ARGB8888 pixels for (sprite, width x height).
    void Store(const std::string& sprite, uint64_t sourceHash, int width, int height,
               const SDL_Surface* pixels) const;

    // The file an entry lives in.
    std::filesystem::path PathOf(const std::string& sprite, int width, int height) const;

private:
    void Trim(uintmax_t budgetBytes) const;

    std::filesystem::path directory_;
};

// $XDG_CACHE_HOME/quibblox/sprites, else ~/.cache/quibblox/sprites; empty without either.
std::filesystem::path DefaultRasterCacheDir();

// FNV-1a, 64 bits: the hash of an SVG's bytes that entries are checked against.
uint64_t HashBytes(const void* data, size_t size);

}  // namespace qb
