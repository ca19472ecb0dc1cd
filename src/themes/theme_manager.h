#pragma once
// ThemeManager: the long-lived owner of the home background sprites and of the dark-mode
// flag. The first one made registers itself and lives for the whole run; a later copy (made
// with the managers of a later screen) removes itself.
//
// When made it reads "dark_mode" (on only when the key holds 1) and writes the flag back, so
// the key always exists afterwards. Setting DARK_MODE writes "dark_mode" as 1 or 0.

#include <string>
#include <vector>

#include "platform/core/instance.h"

namespace qb {

class ThemeManager : public Component {
public:
    static ThemeManager* instance() { return slot_.Get(); }
    // The registered one, without looking through the scene (cheap enough for every frame).
    static const ThemeManager* Registered() { return slot_.Peek(); }

    std::string beachBackgroundImage;
    std::string volcanoBackgroundImage;
    std::string chineseBackgroundImage;
    std::string desertBackgroundImage;
    std::string darkCastleBackgroundImage;

    ThemeManager();

    bool DARK_MODE() const { return dark_mode; }
    void SetDARK_MODE(bool on);

    // The themes of one type the player does not own, in offer order: every key whose stored
    // value is neither 2 nor 3 (a missing key reads 0 and is listed). The default monsters
    // are never listed.
    static std::vector<std::string> GetAvailableThemes(bool monster);

    // The sprite of a background key; empty for a key outside the catalogue.
    const std::string& BackgroundSpriteFor(std::string_view themeKey) const;

protected:
    void OnCreate() override;

private:
    static InstanceSlot<ThemeManager> slot_;
    bool dark_mode = false;
};

}  // namespace qb
