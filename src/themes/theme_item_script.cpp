/*
 * Works out which of three faces a theme entry shows and carries out buying and applying it. The
 * preference store is the source: UpdateThemeItemStatus derives the status from it, while
 * PurchaseTheme and ApplyTheme write the store first, then set the status and hand it to Show,
 * which switches the two overlays and the button.
 */
#include "themes/theme_item_script.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"
#include "progress/coin_manager.h"
#include "progress/prefs.h"
#include "themes/theme_applier_home.h"

namespace qb {

namespace {

void SetActiveIfAlive(const Ref<Object>& object, bool active) {
    if (Object* o = object.get())
        o->SetActive(active);
}

}  // namespace

void ThemeItemScript::OnCreate() {
    object().SetTag(kTag);
}

std::string ThemeItemScript::Key() const {
    return std::string(
        themes::ItemKey(Type, static_cast<int>(BackgroundTheme), static_cast<int>(MonsterTheme)));
}

void ThemeItemScript::UpdateThemeItemStatus() {
    PreferenceStore& prefs = Prefs();
    const std::string key = Key();
    const std::string_view current = themes::CurrentKey(Type);
    // The current key is tested before the stored number, because the item in use still has its
    // own 2 (or 1, for a free theme) stored there.
    if (prefs.HasKey(current) && prefs.GetText(current) == key) {
        status = themes::kStatusInUse;
    } else if (const int stored = prefs.GetInt(key); stored != 0) {
        status = stored;
    } else {
        prefs.SetInt(key, themes::kStatusBuy);
        status = themes::kStatusBuy;
    }
    Show(status);
    if (Text* price = coinsText.get())
        price->text = std::to_string(CoinsToUnlock);
}

void ThemeItemScript::PurchaseTheme() {
    CoinManager* coins = CoinManager::instance();
    // A balance equal to the price is enough: 500 coins against a price of 500 leaves 0.
    if (coins == nullptr || coins->Coins() < CoinsToUnlock)
        return;
    {
        PreferenceStore& prefs = Prefs();
        PreferenceStore::Transaction purchase(prefs);
        coins->SetCoins(coins->Coins() - CoinsToUnlock);
        prefs.SetInt(Key(), themes::kStatusOwned);
    }
    status = themes::kStatusOwned;
    Show(status);
}

void ThemeItemScript::ApplyTheme() {
    Prefs().SetText(themes::CurrentKey(Type), Key());
    status = themes::kStatusInUse;
    Show(status);
    ThemeApplierHome::RepaintHome(engine());
    // Each item rereads the store, so the current key must be written before this loop; otherwise
    // the item used before would still match it and stay at 3.
    for (Object* item : engine().FindAllWithTag(kTag)) {
        if (ThemeItemScript* script = item->GetComponent<ThemeItemScript>())
            script->UpdateThemeItemStatus();
    }
}

void ThemeItemScript::Show(int shownStatus) {
    SetActiveIfAlive(PurchaseOverlay, shownStatus == themes::kStatusBuy);
    SetActiveIfAlive(ApplyButton, shownStatus == themes::kStatusOwned);
    SetActiveIfAlive(ActiveOverlay, shownStatus == themes::kStatusInUse);
}

}  // namespace qb
