#pragma once
// ThemeItemScript: one entry of the theme panel (its object is tagged "ThemeItem").
//
// Status: 1 can be bought (the purchase overlay with the price, no apply button), 2 owned
// (the apply button), 3 in use (the "active" overlay). 3 is never stored: an item is in use
// when the current-theme key of its type holds its key, which is also how a free theme worn
// without being owned shows as in use.
//
// UpdateThemeItemStatus runs whenever the item becomes visible. PurchaseTheme takes the price
// and writes status 2 in one store transaction, so a kill leaves both or neither; with too few
// coins it does nothing. ApplyTheme writes the current-theme key, shows 3, repaints the home
// background ("ThemeApplierObject") and refreshes every item, so the one used before falls
// back to 2.

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "themes/theme_catalogue.h"

namespace qb {

class Object;
class Text;

class ThemeItemScript : public Component {
public:
    static constexpr const char* kTag = "ThemeItem";

    int CoinsToUnlock = 0;
    ThemeType Type = ThemeType::Background;
    BackgroundThemes BackgroundTheme = BackgroundThemes::Beach;
    MonsterThemes MonsterTheme = MonsterThemes::Default;
    Ref<Object> ActiveOverlay;
    Ref<Object> PurchaseOverlay;
    Ref<Object> ApplyButton;
    Ref<Text> coinsText;
    int status = 0;

    std::string Key() const;

    void UpdateThemeItemStatus();
    void PurchaseTheme();
    void ApplyTheme();

protected:
    void OnCreate() override;
    void OnEnable() override { UpdateThemeItemStatus(); }

private:
    void Show(int shownStatus);
};

}  // namespace qb
