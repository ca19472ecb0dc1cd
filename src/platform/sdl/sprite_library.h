#pragma once
// Sprite sources: finding a sprite's file, reading it once, and rasterizing it on demand.
//
// The sprite "a/b" is the file art/a/b.svg among the resources, or else art/a/b.png. The file
// is read and checked on first use; an SVG is then rasterized at whatever pixel size it is
// drawn, a PNG is decoded once at its own size. A sprite that cannot be found, read or decoded
// is reported in the log once (one line per sprite name) and is remembered as broken, so it
// costs nothing on later frames.
//
// An SVG's own size is read from its <svg> element (width and height, else the viewBox), so
// finding a sprite rasterizes nothing; only an element that says neither plainly is decoded
// once to learn it. With a RasterCache, rasterized sizes are kept on disk and read back on
// later runs instead of rasterizing again. Main thread.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/sdl/raster_cache.h"
#include "platform/sdl/resource_resolver.h"

namespace qb {

struct SpriteSource {
    std::string path;   // the file it came from
    std::string bytes;  // the file's contents (SVG text or PNG data)
    bool svg = false;
    Vec2 naturalSize;             // the SVG's own size, or the PNG's pixels
    uint64_t hash = 0;            // of `bytes`
    bool cutsIntoStrips = false;  // an SVG whose rows can be rasterized apart (RasterizeStrips)
};

// The width and height an SVG document states for itself: its <svg> element's width and
// height (plain numbers, or in px), else its viewBox. Nothing when it says neither plainly.
std::optional<Vec2> SvgDeclaredSize(const std::string& svg);

class SpriteLibrary {
public:
    explicit SpriteLibrary(ResourceResolver resolver, std::filesystem::path rasterCacheDir = {})
        : resolver_(std::move(resolver)), rasterCache_(std::move(rasterCacheDir)) {}

    // The sprite's source, loaded on first use; null for a broken sprite.
    const SpriteSource* Find(const std::string& sprite);

    // How an SVG meets a size of another aspect than its own: keeping its aspect and covering
    // the size (one side larger), or stretched to exactly the size.
    enum class Fit { Cover, Stretch };

    // A new ARGB8888 surface of the sprite: an SVG at the pixel size (fitted as asked), a PNG
    // at its own size. Null (and one log line per sprite) on failure. The caller frees it.
    SDL_Surface* Rasterize(const std::string& sprite, const SpriteSource& source, int width, int height,
                           Fit fit = Fit::Cover);

    // Strips of a large SVG: rows [first, first + stripRows) of the picture Rasterize makes at
    // `width` and its own aspect, for each first row asked, as new ARGB8888 surfaces the caller
    // frees (the last strip may be shorter). They are read back from the disk cache where it
    // has them, else rasterized on up to four threads and stored. A strip that cannot be made
    // is null (and the sprite logged once).
    std::vector<SDL_Surface*> RasterizeStrips(const std::string& sprite, const SpriteSource& source,
                                              int width, const std::vector<int>& firstRows, int stripRows);
    // The height of the picture RasterizeStrips cuts at `width`; nothing when the SVG cannot be
    // cut into strips (its root element has no plain size and viewBox of the same aspect).
    static std::optional<int> StripPictureHeight(const SpriteSource& source, int width);

    // Whether rasterized sizes are kept on disk, so dropping one costs only reading it back.
    bool KeepsRasterizations() const { return rasterCache_.Enabled(); }
    // The names reported as broken so far.
    size_t BrokenCount() const;
    // SVG rasterizations done (not read back from the disk cache) so far.
    int Rasterizations() const { return rasterizations_; }

private:
    void ReportBroken(const std::string& sprite, const std::string& why);

    ResourceResolver resolver_;
    RasterCache rasterCache_;
    int rasterizations_ = 0;
    std::map<std::string, SpriteSource> sources_;
    std::set<std::string> broken_;
};

}  // namespace qb
