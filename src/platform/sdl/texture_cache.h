#pragma once
// A least-recently-used cache of images (rasterized sprites, rendered text), bounded by the
// memory they take.
//
// An image is its pixels, an SDL_Surface in SDL_PIXELFORMAT_ARGB8888 with straight alpha,
// and/or a texture of the renderer made from them. Software targets draw most images from
// the pixels (pixel_compositor.h) and make a texture only for what SDL_Renderer must draw
// (turned or mirrored images); GPU targets make the texture at once and let the pixels go.
// Each form held counts width * height * 4 bytes against the budget.
//
// Keys are strings chosen by the owner; keys that share a prefix can be listed together
// (every size of one sprite). Inserting beyond the budget destroys the images used longest
// ago, never the one just inserted, so a single image larger than the budget still draws.
// The cache owns its surfaces and textures: it must be cleared before the renderer that made
// the textures goes (DropTextures keeps the pixels, for a renderer that is replaced).
// Pointers to entries stay valid until that entry is evicted or the cache is cleared.

#include <SDL.h>

#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace qb {

struct CachedImage {
    SDL_Surface* pixels = nullptr;   // ARGB8888, straight alpha
    SDL_Texture* texture = nullptr;  // made from the pixels when first needed
    int width = 0, height = 0;
    bool opaque = false;      // every pixel has alpha 255
    size_t countedBytes = 0;  // what the cache counts for it (the cache's own bookkeeping)
};

class TextureCache {
public:
    explicit TextureCache(size_t budgetBytes) : budget_(budgetBytes) {}
    ~TextureCache() { Clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The image for the key, marked as just used; null when absent.
    CachedImage* Find(const std::string& key);
    // Destroys the images used longest ago until `bytes` more fit in the budget, so a large
    // image about to be made does not stand beside the ones it will push out.
    void MakeRoomFor(size_t bytes);
    // Takes ownership of `pixels` (ARGB8888); returns the new entry, never null.
    CachedImage* Insert(const std::string& key, SDL_Surface* pixels);
    // The image's texture on `renderer`, made on first use; with `keepPixels` false the
    // pixels are freed once the texture exists. Null when the texture cannot be made.
    SDL_Texture* TextureOf(CachedImage& image, SDL_Renderer* renderer, bool keepPixels);
    // Every cached image whose key starts with the prefix (not marked as used).
    std::vector<CachedImage*> WithPrefix(const std::string& prefix);
    // Destroys the image of the key, if there is one.
    void Erase(const std::string& key);
    // Destroys every texture; images that kept no pixels go with them.
    void DropTextures();
    void Clear();

    size_t Bytes() const { return bytes_; }
    size_t Count() const { return entries_.size(); }
    size_t Budget() const { return budget_; }

private:
    struct Entry {
        CachedImage image;
        std::list<std::string>::iterator age;
    };
    void Recount(CachedImage& image);
    static void Release(CachedImage& image);
    void EvictOldest();
    void Evict(const std::string& keep);

    size_t budget_;
    size_t bytes_ = 0;
    std::map<std::string, Entry> entries_;
    std::list<std::string> ages_;  // most recently used first
};

// The surface in ARGB8888 (converted, freeing the original, when it is in another format);
// null when null is given or conversion fails.
SDL_Surface* ToArgb8888(SDL_Surface* surface);

}  // namespace qb
