#pragma once
// Sprite sources: finding a sprite's file, reading it once, and rasterizing it on demand.
//
// The sprite "a/b" is the file art/a/b.svg among the resources, or else art/a/b.png. The file
// is read and checked on first use; an SVG is then rasterized at whatever pixel size it is
// drawn, a PNG is decoded once at its own size. A sprite that cannot be found, read or decoded
// is reported in the log once (one line per sprite name) and is remembered as broken, so it
// costs nothing on later frames. Main thread.

#include <SDL.h>

#include <map>
#include <set>
#include <string>

#include "platform/core/math.h"
#include "platform/sdl/resource_resolver.h"

namespace qb {

struct SpriteSource {
    std::string path;   // the file it came from
    std::string bytes;  // the file's contents (SVG text or PNG data)
    bool svg = false;
    Vec2 naturalSize;  // the SVG's own size, or the PNG's pixels
};

class SpriteLibrary {
public:
    explicit SpriteLibrary(ResourceResolver resolver) : resolver_(std::move(resolver)) {}

    // The sprite's source, loaded on first use; null for a broken sprite.
    const SpriteSource* Find(const std::string& sprite);

    // A new surface of the sprite: an SVG at the pixel size (keeping its aspect, covering the
    // size), a PNG at its own size. Null (and one log line per sprite) on failure. The caller
    // frees it.
    SDL_Surface* Rasterize(const std::string& sprite, const SpriteSource& source, int width, int height);

    // The names reported as broken so far.
    size_t BrokenCount() const;

private:
    void ReportBroken(const std::string& sprite, const std::string& why);

    ResourceResolver resolver_;
    std::map<std::string, SpriteSource> sources_;
    std::set<std::string> broken_;
};

}  // namespace qb
