/*
 * Saves sprite pixels to disk files and reads them back in a later run. Opening the cache prepares
 * the directory and trims it once; after that Load answers with a surface or null, and Store
 * writes or replaces an entry. Both find the file from the same name and requested size, and both
 * depend on the same Header layout and Checksum, so a change to the writing side must be matched
 * on the reading side. An empty directory_ is the one sign that the cache is off.
 */
#include "platform/sdl/raster_cache.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/core/log.h"

namespace qb {
namespace {

constexpr char kMagic[8] = {'Q', 'B', 'R', 'A', 'S', 'T', 'E', 'R'};
// Raise this when Header, the pixel layout or Checksum changes: Load then treats files of the old
// version as absent, and the next Store replaces them.
constexpr uint32_t kVersion = 1;
constexpr uint32_t kLongestName = 1024;
// Limits what a damaged header can make Load allocate: 16384 x 16384 pixels of 4 bytes are 1 GiB.
constexpr int kLargestSide = 16384;

// Written and read as raw memory, so the file has this machine's byte order. The fields fill 40
// bytes without gaps (8 + 4 x 4 + 2 x 8). In the file the sprite's name follows, nameLength bytes
// with no terminator, and then the pixel rows.
struct Header {
    char magic[8];
    uint32_t version;
    uint32_t width;
    uint32_t height;
    uint32_t nameLength;
    uint64_t sourceHash;
    uint64_t pixelChecksum;
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A checksum of the pixels: four interleaved multiply-xor lanes over 64-bit words, fast
// enough for a full-screen image (about half a millisecond for 8 MB).
uint64_t Checksum(const SDL_Surface* surface) {
    uint64_t lanes[4] = {0x9e3779b97f4a7c15ull, 0xc2b2ae3d27d4eb4full, 0x165667b19e3779f9ull,
                         0x27d4eb2f165667c5ull};
    // The pitch can be larger than this. Store leaves the padding out of the file, so counting it
    // here would make Load compute another checksum for the same picture.
    const size_t rowBytes = static_cast<size_t>(surface->w) * 4;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        size_t i = 0;
        // Each lane takes 8 bytes of a 32-byte block, and what is left of the row goes into lane 0
        // byte by byte. A row of 10 pixels has 40 bytes: one block, then 8 single bytes.
        for (; i + 32 <= rowBytes; i += 32) {
            for (int lane = 0; lane < 4; ++lane) {
                uint64_t word;
                std::memcpy(&word, row + i + 8 * static_cast<size_t>(lane), 8);
                lanes[lane] = (lanes[lane] ^ word) * 0x100000001b3ull;
            }
        }
        for (; i < rowBytes; ++i)
            lanes[0] = (lanes[0] ^ row[i]) * 0x100000001b3ull;
    }
    // Without the different factors, two lanes that end with equal values would cancel out in the
    // xor.
    return lanes[0] ^ (lanes[1] * 3) ^ (lanes[2] * 5) ^ (lanes[3] * 7);
}

// Sprite names are resource paths ("monsters/default/monster_2"): letters, digits and a few
// marks are kept, anything else becomes '_'. Two names that meet here are told apart by the
// name stored in the file.
std::string FileNameOf(const std::string& sprite, int width, int height) {
    std::string name;
    name.reserve(sprite.size() + 16);
    // Slashes are replaced too, so an entry lies directly in the cache directory:
    // "monsters/default/monster_2" at 200 x 200 becomes "monsters_default_monster_2-200x200.qbr".
    for (const char c : sprite) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.';
        name += plain ? c : '_';
    }
    return name + "-" + std::to_string(width) + "x" + std::to_string(height) + ".qbr";
}

}  // namespace

// With size 0 the loop does not run: data is not read and the starting value is returned.
uint64_t HashBytes(const void* data, size_t size) {
    uint64_t hash = 0xcbf29ce484222325ull;
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 0x100000001b3ull;
    return hash;
}

// A variable that is unset, empty or relative is passed over. The empty path returned when neither
// fits switches a RasterCache built from it off.
std::filesystem::path DefaultRasterCacheDir() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg != nullptr && *xdg == '/')
        return std::filesystem::path(xdg) / "quibblox" / "sprites";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home == '/')
        return std::filesystem::path(home) / ".cache" / "quibblox" / "sprites";
    return {};
}

RasterCache::RasterCache(std::filesystem::path directory, uintmax_t budgetBytes)
    : directory_(std::move(directory)) {
    if (directory_.empty())
        return;
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    if (error || !std::filesystem::is_directory(directory_, error)) {
        Log::Info("Sprites are not cached on disk: cannot use " + directory_.string());
        // Enabled() tests this path, so from here on Load misses and Store returns at once.
        directory_.clear();
        return;
    }
    // Trimming happens only on opening, so files stored later in the run may exceed the budget
    // until the next one.
    Trim(budgetBytes);
}

std::filesystem::path RasterCache::PathOf(const std::string& sprite, int width, int height) const {
    return directory_ / FileNameOf(sprite, width, height);
}

// Checks the header, then the stored name, then the pixels. A mismatch in the first two is an
// ordinary miss and is not logged. The width and height asked for only choose the file; the
// surface takes its size from the header.
SDL_Surface* RasterCache::Load(const std::string& sprite, uint64_t sourceHash, int width, int height) const {
    if (!Enabled())
        return nullptr;
    const std::filesystem::path path = PathOf(sprite, width, height);
    File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return nullptr;
    // The pixels are read in one go: no stdio buffer in between.
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    Header header{};
    if (std::fread(&header, sizeof header, 1, file.get()) != 1 ||
        std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.version != kVersion ||
        header.sourceHash != sourceHash || header.nameLength != sprite.size() ||
        header.nameLength > kLongestName || header.width == 0 || header.height == 0 ||
        header.width > kLargestSide || header.height > kLargestSide)
        return nullptr;
    std::string name(header.nameLength, '\0');
    if (std::fread(name.data(), 1, name.size(), file.get()) != name.size() || name != sprite)
        return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(header.width), static_cast<int>(header.height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr)
        return nullptr;
    const size_t rowBytes = static_cast<size_t>(surface->w) * 4;
    bool complete = true;
    // SDL may pad its rows while the file holds none of that padding, so a larger pitch needs one
    // read per row.
    if (static_cast<size_t>(surface->pitch) == rowBytes) {
        // One read straight into the surface.
        const size_t bytes = rowBytes * static_cast<size_t>(surface->h);
        complete = std::fread(surface->pixels, 1, bytes, file.get()) == bytes;
    } else {
        for (int y = 0; y < surface->h && complete; ++y) {
            auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
            complete = std::fread(row, 1, rowBytes, file.get()) == rowBytes;
        }
    }
    // Nothing may follow the pixels, and they must be the ones written.
    if (!complete || std::fgetc(file.get()) != EOF || Checksum(surface) != header.pixelChecksum) {
        Log::Info("Sprite cache file " + path.string() + " is damaged; rasterizing again");
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // Mark it as just used, for trimming.
    std::error_code ignored;
    // A failure here does not matter to the caller: the pixels are good, and the entry merely
    // looks older to Trim.
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), ignored);
    return surface;
}

void RasterCache::Store(const std::string& sprite, uint64_t sourceHash, int width, int height,
                        const SDL_Surface* pixels) const {
    if (!Enabled() || pixels == nullptr || pixels->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        sprite.size() > kLongestName)
        return;
    const std::filesystem::path path = PathOf(sprite, width, height);
    // The process number keeps two processes that store the same sprite from writing into one
    // temporary. It sits beside the final file, so the rename stays within one directory.
    const std::filesystem::path temporary =
        path.string() + ".tmp" + std::to_string(static_cast<long>(getpid()));
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.version = kVersion;
    header.width = static_cast<uint32_t>(pixels->w);
    header.height = static_cast<uint32_t>(pixels->h);
    header.nameLength = static_cast<uint32_t>(sprite.size());
    header.sourceHash = sourceHash;
    header.pixelChecksum = Checksum(pixels);
    bool written = false;
    if (File file{std::fopen(temporary.c_str(), "wb")}) {
        written = std::fwrite(&header, sizeof header, 1, file.get()) == 1 &&
                  std::fwrite(sprite.data(), 1, sprite.size(), file.get()) == sprite.size();
        const size_t rowBytes = static_cast<size_t>(pixels->w) * 4;
        for (int y = 0; y < pixels->h && written; ++y) {
            const auto* row =
                static_cast<const uint8_t*>(pixels->pixels) + static_cast<ptrdiff_t>(y) * pixels->pitch;
            written = std::fwrite(row, 1, rowBytes, file.get()) == rowBytes;
        }
        // FileCloser drops the result of fclose, so a full disk has to show up here, before the
        // file is renamed.
        written = std::fflush(file.get()) == 0 && written;
    }
    // The File has gone out of scope, so the temporary is closed by now. A failed write or rename
    // leaves any older entry in place.
    std::error_code error;
    if (written)
        std::filesystem::rename(temporary, path, error);
    if (!written || error)
        std::filesystem::remove(temporary, error);
}

void RasterCache::Trim(uintmax_t budgetBytes) const {
    struct Found {
        std::filesystem::path path;
        std::filesystem::file_time_type time;
        uintmax_t size;
    };
    std::vector<Found> files;
    uintmax_t total = 0;
    std::error_code error;
    const auto anHourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& entry : std::filesystem::directory_iterator(directory_, error)) {
        // A temporary file an hour old was left by a run that died while writing it.
        if (entry.path().filename().string().find(".qbr.tmp") != std::string::npos &&
            entry.last_write_time(error) < anHourAgo && !error) {
            std::filesystem::remove(entry.path(), error);
            continue;
        }
        // A younger temporary has an extension of ".tmp" and a process number, so it is skipped
        // here and left to the process that may still be writing it.
        if (entry.path().extension() != ".qbr" || !entry.is_regular_file(error))
            continue;
        const uintmax_t size = entry.file_size(error);
        const auto time = entry.last_write_time(error);
        if (error)
            continue;
        files.push_back({entry.path(), time, size});
        total += size;
    }
    if (total <= budgetBytes)
        return;
    std::sort(files.begin(), files.end(), [](const Found& a, const Found& b) { return a.time < b.time; });
    for (const Found& file : files) {
        // Once over the budget, removal goes on down to half of it, so that a few new sprites do
        // not bring on another trim at the next opening. With the default 96 MiB, a directory of
        // 100 MiB is cut to 48 MiB or less if the removals succeed.
        if (total <= budgetBytes / 2)
            break;
        // A file that could not be removed still counts in total, so the next oldest goes in its
        // place.
        if (std::filesystem::remove(file.path, error))
            total -= file.size;
    }
}

}  // namespace qb
