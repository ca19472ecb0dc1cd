/*
 * Turns the stored current-theme keys into pictures on the home screen. ApplyTheme fills in
 * missing keys, reads each one back from the store and sets the sprites, and RepaintHome reaches
 * it from outside by object name. The keys are read afresh on each paint, so a caller must write
 * the new theme before asking for a repaint.
 */
#include "themes/theme_applier_home.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_renderer.h"
#include "progress/constants.h"
#include "progress/prefs.h"
#include "themes/theme_catalogue.h"
#include "themes/theme_manager.h"

namespace qb {

void ThemeApplierHome::WriteCurrentDefaults() {
    PreferenceStore& prefs = Prefs();
    if (!prefs.HasKey(Constants::PREFS_CURRENT_THEME_BG))
        prefs.SetText(Constants::PREFS_CURRENT_THEME_BG, Constants::PREFS_BEACH_THEME_BG);
    if (!prefs.HasKey(Constants::PREFS_CURRENT_THEME_MONSTER))
        prefs.SetText(Constants::PREFS_CURRENT_THEME_MONSTER, Constants::PREFS_DEFAULT_THEME_MONSTERS);
}

void ThemeApplierHome::RepaintHome(Engine& engine) {
    if (Object* applier = engine.Find(kObjectName)) {
        if (ThemeApplierHome* home = applier->GetComponent<ThemeApplierHome>())
            home->ApplyTheme();
    }
}

void ThemeApplierHome::ApplyTheme() {
    WriteCurrentDefaults();
    if (Image* monster = HomeMonster.get()) {
        // For the volcano set and the value 2048 this gives "monsters/volcano/monster_2048"; an
        // unknown key uses the default folder.
        const std::string_view set =
            themes::MonsterSetFolder(Prefs().GetText(Constants::PREFS_CURRENT_THEME_MONSTER));
        monster->sprite = "monsters/" + std::string(set) + "/monster_" + std::to_string(homeMonsterValue);
    }
    SpriteRenderer* background = BackgroundImage.get();
    if (background == nullptr)
        return;
    // Set before the key is looked up, so a background left as the scene set it is tinted too.
    background->color = tint;
    const std::string key = Prefs().GetText(Constants::PREFS_CURRENT_THEME_BG);
    const ThemeManager* manager = ThemeManager::instance();
    const std::string sprite =
        manager != nullptr ? manager->BackgroundSpriteFor(key) : themes::BackgroundSprite(key);
    if (!sprite.empty())
        background->sprite = sprite;
}

}  // namespace qb
