/*
 * Assembles the coin shop card from the common widgets and returns it for the caller to show. The
 * video pill drives the ShopScript placed on the card, while closing is left to the caller's
 * handler.
 */
#include "scenes/coin_shop_panel.h"

#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_widgets.h"
#include "scenes/home_parts.h"
#include "services/ads/shop_script.h"

namespace qb {

Object& BuildCoinShopPanel(const Widgets& ui, Object& canvas, const CoinShopTexts& texts,
                           std::function<void()> onClose) {
    constexpr Vec2 kCard{760, 1050};
    const Palette& p = ui.palette();
    Object& panel = ui.ModalPanel(canvas, "shopPanel", texts.title, kCard).panel;
    ui.Picture(panel, "shopCoins", "ui/coin", {0, 230}, {170, 170});
    ui.CardText(panel, "shopHint", texts.hint, 44, {0, 60}, {600, 130});
    // Added while the panel is hidden: each showing logs one "shop_open".
    ShopScript& shop = panel.AddComponent<ShopScript>();
    // The pill's own caption is empty because the icon and the offer text are added as separate
    // children.
    Object& video = ui.PillButton(panel, "shopVideoButton", "", {0, -120}, {480, 150}, p.informative,
                                  home_scene::Call(shop, &ShopScript::WatchHundredCoinsAd));
    ui.Picture(video, "playIcon", "ui/icon_play", {-130, 4}, {90, 90});
    ui.Caption(video, "offer", texts.video, 60, {40, 4}, {280, 90}, p.onPlate, 5);
    // Placed from the card's size, at (300, 450), so it stays in the top right corner if kCard
    // changes.
    ui.RoundButton(panel, "shopPanelClose", "ui/icon_close", {kCard.x / 2 - 80, kCard.y / 2 - 75}, 120,
                   p.negative, std::move(onClose));
    return panel;
}

}  // namespace qb
