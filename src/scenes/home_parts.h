#pragma once
// What the shell's scenes ("FirstLoading", "HomeScreen") share: the long-lived objects they
// make, the texts that follow the language, and button actions bound to a component.

#include <functional>
#include <string>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_text.h"

namespace qb {

class Engine;
class Object;
class SettingsMenu;
class Text;
class Widgets;

namespace home_scene {

// The shell's long-lived objects: the language table (loaded with the remembered language
// the first time) and the toast layer. A later call finds them made and does nothing more.
void BuildShellManagers(Engine& engine);

// The music, sound and vibration switches in a row on a card, bound to the menu, with their
// six state sprites and the screen's captions. `size` is each round button's.
struct SwitchCaptions {
    const UiText& music;
    const UiText& sound;
    const UiText& vibration;
};
void BuildSwitchRow(const Widgets& ui, Object& card, SettingsMenu& menu, const SwitchCaptions& captions,
                    float y, float size, float spacing);

// The scene's music loop on a new root object "BGMusic" (AudioSource + BGMusic), playing from
// the first frame unless the music switch is off.
Object& BuildMusicPlayer(Engine& engine, std::string clip, float volume);

// Every label under the roots that carries a text key (Text::textKey) follows the language
// table: it gets a LocalizedText. Its scene text, the English one, shows until a table is
// loaded. Call it once the scene is built.
void LocalizeKeyedLabels(Engine& engine);

// A button action that calls the component if it still lives.
template <class T>
std::function<void()> Call(T& component, void (T::*action)()) {
    Ref<T> target(&component);
    return [target, action] {
        if (T* t = target.get())
            (t->*action)();
    };
}

}  // namespace home_scene
}  // namespace qb
