#include "platform/sdl/texture_cache.h"

namespace qb {

SDL_Texture* TextureCache::Find(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end())
        return nullptr;
    ages_.splice(ages_.begin(), ages_, it->second.age);
    return it->second.texture;
}

void TextureCache::Insert(const std::string& key, SDL_Texture* texture, size_t bytes) {
    if (texture == nullptr)
        return;
    if (auto old = entries_.find(key); old != entries_.end()) {
        SDL_DestroyTexture(old->second.texture);
        bytes_ -= old->second.bytes;
        ages_.erase(old->second.age);
        entries_.erase(old);
    }
    ages_.push_front(key);
    entries_.emplace(key, Entry{texture, bytes, ages_.begin()});
    bytes_ += bytes;
    Evict(key);
}

std::vector<SDL_Texture*> TextureCache::WithPrefix(const std::string& prefix) const {
    std::vector<SDL_Texture*> found;
    for (auto it = entries_.lower_bound(prefix); it != entries_.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0)
            break;
        found.push_back(it->second.texture);
    }
    return found;
}

void TextureCache::Clear() {
    for (auto& [key, entry] : entries_)
        SDL_DestroyTexture(entry.texture);
    entries_.clear();
    ages_.clear();
    bytes_ = 0;
}

void TextureCache::Evict(const std::string& keep) {
    while (bytes_ > budget_ && !ages_.empty() && ages_.back() != keep) {
        auto it = entries_.find(ages_.back());
        SDL_DestroyTexture(it->second.texture);
        bytes_ -= it->second.bytes;
        entries_.erase(it);
        ages_.pop_back();
    }
}

}  // namespace qb
