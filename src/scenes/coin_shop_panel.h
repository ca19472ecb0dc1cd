#pragma once
// The coin shop card that the home screen and the level maps share: the coins, a hint, the
// video offer (ShopScript, which logs "shop_open" each time the panel shows) and the close
// button "shopPanelClose". Made hidden, as a modal panel "shopPanel" on the canvas.

#include <functional>

#include "platform/ui/ui_text.h"

namespace qb {

class Object;
class Widgets;

struct CoinShopTexts {
    const UiText& title;
    const UiText& hint;
    const UiText& video;
};

Object& BuildCoinShopPanel(const Widgets& ui, Object& canvas, const CoinShopTexts& texts,
                           std::function<void()> onClose);

}  // namespace qb
