#pragma once
// The builder's hidden entry: no screen of the game leads to the builder, but on the home
// screen the arrow keys Up, Up, Down, Down, released in that order with no other arrow between
// them, open it (docs/builder.md). KeySequence is the matcher; AddBuilderHiddenEntry hooks it
// into the engine's frame start.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/input.h"

namespace qb {

class Engine;

class KeySequence {
public:
    explicit KeySequence(std::vector<Key> keys) : keys_(std::move(keys)) {}
    // True when `key` completes the sequence (which then starts over). A wrong key restarts
    // it, counting the key itself when it is the first of the sequence.
    bool Feed(Key key);

private:
    std::vector<Key> keys_;
    std::size_t matched_ = 0;
};

// Watches the arrow keys while `fromScene` is active and loads `toScene` when the entry
// sequence is complete.
void AddBuilderHiddenEntry(Engine& engine, std::string fromScene, std::string toScene);

}  // namespace qb
