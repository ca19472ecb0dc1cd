#pragma once
// A least-recently-used cache of textures, bounded by the memory they take.
//
// Keys are strings chosen by the owner; keys that share a prefix can be listed together
// (every size of one sprite). Inserting beyond the budget destroys the textures used longest
// ago, never the one just inserted, so a single texture larger than the budget still draws.
// The cache owns its textures and destroys them when evicted, cleared or destroyed: it must
// go before the renderer that made them.

#include <SDL.h>

#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace qb {

class TextureCache {
public:
    explicit TextureCache(size_t budgetBytes) : budget_(budgetBytes) {}
    ~TextureCache() { Clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture for the key, marked as just used; null when absent.
    SDL_Texture* Find(const std::string& key);
    // Takes ownership. `bytes` is what the texture costs (width * height * 4).
    void Insert(const std::string& key, SDL_Texture* texture, size_t bytes);
    // Every cached texture whose key starts with the prefix (not marked as used).
    std::vector<SDL_Texture*> WithPrefix(const std::string& prefix) const;
    void Clear();

    size_t Bytes() const { return bytes_; }
    size_t Count() const { return entries_.size(); }
    size_t Budget() const { return budget_; }

private:
    struct Entry {
        SDL_Texture* texture;
        size_t bytes;
        std::list<std::string>::iterator age;
    };
    void Evict(const std::string& keep);

    size_t budget_;
    size_t bytes_ = 0;
    std::map<std::string, Entry> entries_;
    std::list<std::string> ages_;  // most recently used first
};

}  // namespace qb
