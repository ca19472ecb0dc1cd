#include "platform/sdl/sprite_library.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"

namespace qb {
namespace {

bool ReadWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return !in.bad();
}

SDL_Surface* DecodeSvg(const std::string& bytes, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr)
        return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return surface;
}

SDL_Surface* DecodePng(const std::string& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr)
        return nullptr;
    return IMG_LoadTyped_RW(rw, 1, "PNG");
}

// Probe size for reading an SVG's aspect: wide enough that rounding hardly moves the ratio.
constexpr int kProbeWidth = 256;

}  // namespace

const SpriteSource* SpriteLibrary::Find(const std::string& sprite) {
    if (broken_.count(sprite) != 0)
        return nullptr;
    if (auto it = sources_.find(sprite); it != sources_.end())
        return &it->second;

    SpriteSource source;
    const std::string svgName = "art/" + sprite + ".svg";
    std::optional<std::string> path = IsSafeResourcePath(sprite) ? resolver_(svgName) : std::nullopt;
    source.svg = path.has_value();
    if (!path && IsSafeResourcePath(sprite))
        path = resolver_("art/" + sprite + ".png");
    if (!path) {
        ReportBroken(sprite, svgName + " (or .png) is in no resource directory");
        return nullptr;
    }
    source.path = *path;
    if (!ReadWholeFile(source.path, source.bytes)) {
        ReportBroken(sprite, "cannot read " + source.path);
        return nullptr;
    }
    // SDL_image leaks a little on text that is no SVG at all; such a file is plainly broken.
    if (source.svg && source.bytes.find("<svg") == std::string::npos) {
        ReportBroken(sprite, source.path + " holds no <svg> element");
        return nullptr;
    }
    // Decode once now, so a damaged file is found at once, and learn its own size.
    SDL_Surface* probe = source.svg ? DecodeSvg(source.bytes, kProbeWidth, 0) : DecodePng(source.bytes);
    if (probe == nullptr || probe->w <= 0 || probe->h <= 0) {
        ReportBroken(sprite, "cannot decode " + source.path + ": " + IMG_GetError());
        SDL_FreeSurface(probe);
        return nullptr;
    }
    source.naturalSize = {static_cast<float>(probe->w), static_cast<float>(probe->h)};
    SDL_FreeSurface(probe);
    return &sources_.emplace(sprite, std::move(source)).first->second;
}

SDL_Surface* SpriteLibrary::Rasterize(const std::string& sprite, const SpriteSource& source, int width,
                                      int height) {
    SDL_Surface* surface = nullptr;
    if (source.svg) {
        // SDL_image keeps the SVG's aspect and fits it inside the size given; ask for the
        // dimension that makes it cover the whole size, so any stretch to the drawn
        // rectangle only ever shrinks.
        const float coverX = static_cast<float>(width) / source.naturalSize.x;
        const float coverY = static_cast<float>(height) / source.naturalSize.y;
        surface = coverX >= coverY ? DecodeSvg(source.bytes, std::max(width, 1), 0)
                                   : DecodeSvg(source.bytes, 0, std::max(height, 1));
    } else {
        surface = DecodePng(source.bytes);
    }
    if (surface == nullptr)
        ReportBroken(sprite, "cannot rasterize " + source.path + ": " + IMG_GetError());
    return surface;
}

size_t SpriteLibrary::BrokenCount() const {
    return broken_.size();
}

void SpriteLibrary::ReportBroken(const std::string& sprite, const std::string& why) {
    if (!broken_.insert(sprite).second)
        return;
    Log::Warning("Sprite \"" + sprite + "\" is drawn as a placeholder: " + why);
}

}  // namespace qb
