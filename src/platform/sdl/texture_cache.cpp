/*
 * Keeps images by key in a map, with a list of the same keys ordered by last use. Each entry holds
 * its place in the list, so Find can move it to the front and eviction can take from the back.
 * Whatever adds or drops a surface or texture must also correct bytes_, through Recount or by
 * subtracting countedBytes, since eviction trusts that sum.
 */
#include "platform/sdl/texture_cache.h"

#include <cstddef>
#include <cstdint>

namespace qb {
namespace {

// ANDs a row together, so one alpha below 255 clears a bit: 0xff102030 and 0x80ffffff leave alpha
// 0x80. Rows are found by pitch, in bytes, as they may be padded.
bool AllOpaque(const SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            static_cast<ptrdiff_t>(y) * surface->pitch);
        uint32_t all = 0xff000000u;
        for (int x = 0; x < surface->w; ++x)
            all &= row[x];
        if ((all & 0xff000000u) != 0xff000000u)
            return false;
    }
    return true;
}

}  // namespace

// Takes over the surface: after a failed conversion the original is already freed.
SDL_Surface* ToArgb8888(SDL_Surface* surface) {
    if (surface == nullptr || surface->format->format == SDL_PIXELFORMAT_ARGB8888)
        return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return converted;
}

// Replaces the image's old share of bytes_ with its present one: 100 x 50 counts 20000 bytes as
// pixels alone and 40000 with a texture too.
void TextureCache::Recount(CachedImage& image) {
    const size_t forms = (image.pixels != nullptr ? 1 : 0) + (image.texture != nullptr ? 1 : 0);
    bytes_ -= image.countedBytes;
    image.countedBytes = forms * static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
    bytes_ += image.countedBytes;
}

// Leaves bytes_ alone and resets countedBytes, so callers settle the sum first.
void TextureCache::Release(CachedImage& image) {
    if (image.texture != nullptr)
        SDL_DestroyTexture(image.texture);
    SDL_FreeSurface(image.pixels);
    image = {};
}

CachedImage* TextureCache::Find(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end())
        return nullptr;
    // splice moves the node itself, so the stored iterator stays valid.
    ages_.splice(ages_.begin(), ages_, it->second.age);
    return &it->second.image;
}

void TextureCache::Erase(const std::string& key) {
    if (auto old = entries_.find(key); old != entries_.end()) {
        bytes_ -= old->second.image.countedBytes;
        Release(old->second.image);
        ages_.erase(old->second.age);
        entries_.erase(old);
    }
}

CachedImage* TextureCache::Insert(const std::string& key, SDL_Surface* pixels) {
    // An old image under this key must go first: emplace would not replace it, and its key would
    // be in the list twice.
    Erase(key);
    Entry entry;
    entry.image.pixels = pixels;
    entry.image.width = pixels->w;
    entry.image.height = pixels->h;
    entry.image.opaque = AllOpaque(pixels);
    ages_.push_front(key);
    entry.age = ages_.begin();
    CachedImage* image = &entries_.emplace(key, entry).first->second.image;
    Recount(*image);
    Evict(key);
    return image;
}

SDL_Texture* TextureCache::TextureOf(CachedImage& image, SDL_Renderer* renderer, bool keepPixels) {
    if (image.texture != nullptr && (keepPixels || image.pixels == nullptr))
        return image.texture;
    if (image.texture == nullptr && image.pixels != nullptr) {
        image.texture = SDL_CreateTextureFromSurface(renderer, image.pixels);
        // The pixels are kept, so a later call can try again.
        if (image.texture == nullptr)
            return nullptr;
        SDL_SetTextureBlendMode(image.texture, image.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeLinear);
    }
    if (!keepPixels && image.texture != nullptr && image.pixels != nullptr) {
        SDL_FreeSurface(image.pixels);
        image.pixels = nullptr;
    }
    // A texture held beside its pixels can lift the sum over the budget; nothing is evicted here,
    // so `image` stays valid.
    Recount(image);
    return image.texture;
}

std::vector<CachedImage*> TextureCache::WithPrefix(const std::string& prefix) {
    std::vector<CachedImage*> found;
    // Keys are sorted, so those sharing the prefix are neighbours and the first mismatch ends the
    // search.
    for (auto it = entries_.lower_bound(prefix); it != entries_.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0)
            break;
        found.push_back(&it->second.image);
    }
    return found;
}

void TextureCache::DropTextures() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        CachedImage& image = it->second.image;
        if (image.texture != nullptr) {
            SDL_DestroyTexture(image.texture);
            image.texture = nullptr;
        }
        if (image.pixels == nullptr) {
            bytes_ -= image.countedBytes;
            ages_.erase(it->second.age);
            it = entries_.erase(it);
            continue;
        }
        Recount(image);
        ++it;
    }
}

void TextureCache::Clear() {
    for (auto& [key, entry] : entries_)
        Release(entry.image);
    entries_.clear();
    ages_.clear();
    bytes_ = 0;
}

// The list must not be empty. Its last key is needed for the lookup, so it is popped at the end.
void TextureCache::EvictOldest() {
    auto it = entries_.find(ages_.back());
    bytes_ -= it->second.image.countedBytes;
    Release(it->second.image);
    entries_.erase(it);
    ages_.pop_back();
}

void TextureCache::Evict(const std::string& keep) {
    // The kept key is at the front after Insert, so meeting it at the back means it is the only
    // one left.
    while (bytes_ > budget_ && !ages_.empty() && ages_.back() != keep)
        EvictOldest();
}

void TextureCache::MakeRoomFor(size_t bytes) {
    // With a budget of 1000, a request for 300 evicts until at most 700 are held. A request above
    // the budget empties the cache.
    while (!ages_.empty() && bytes_ + bytes > budget_)
        EvictOldest();
}

}  // namespace qb
