/*
 * Counts how much of an arrow-key sequence has been released and loads a scene when it is
 * complete. Copies of the hook share one matcher, so progress carries over from frame to frame.
 */
#include "builder/hidden_entry.h"

#include <array>
#include <memory>

#include "platform/core/engine.h"

namespace qb {

bool KeySequence::Feed(Key key) {
    if (keys_.empty())
        return false;
    // After Up, Up, Down has brought matched_ to 3, another Up sets it to 1 and a Left sets it to
    // 0.
    if (keys_[matched_] != key)
        matched_ = keys_[0] == key ? 1 : 0;
    else
        ++matched_;
    if (matched_ == keys_.size()) {
        matched_ = 0;
        return true;
    }
    return false;
}

void AddBuilderHiddenEntry(Engine& engine, std::string fromScene, std::string toScene) {
    auto sequence = std::make_shared<KeySequence>(std::vector<Key>{Key::Up, Key::Up, Key::Down, Key::Down});
    engine.AddFrameStartHook([&engine, sequence, from = std::move(fromScene), to = std::move(toScene)] {
        if (engine.activeScene() != from)
            return;
        for (Key key : std::array<Key, 4>{Key::Up, Key::Down, Key::Left, Key::Right}) {
            if (engine.input().KeyReleased(key) && sequence->Feed(key))
                engine.LoadScene(to);
        }
    });
}

}  // namespace qb
