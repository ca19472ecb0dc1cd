#pragma once
// Widgets: the builders of the usual decorated pieces of a screen (a picture, a caption, a
// plate, a pill button, a round button, a modal panel), drawn in one palette.
//
//   const Widgets ui(PaletteFor(darkMode), art);
//   Object& panel = ui.ModalPanel(canvas, "menuPanel", kTexts.pauseTitle).panel;
//   ui.PillButton(panel, "resumeButton", kTexts.resume, {0, 90}, {480, 160}, ui.palette().positive,
//                 [&] { board.UnpauseGame(); });
//
// With WidgetArt the buttons and cards are pictures (tinted with the fill); without it they
// are drawn as rounded panels, so an overlay that knows no art looks the same as a screen
// that does, in the same palette.
//
// Decorations (pictures, captions, plates, a card) never take touches, so the game sees a
// touch on them as a touch on the game; buttons and the dim layer of a modal panel take them.
// Positions are local (offsets from the parent's centre), sizes in canvas units.

#include <functional>
#include <optional>
#include <string>

#include "platform/core/math.h"
#include "platform/ui/ui_palette.h"
#include "platform/ui/ui_text.h"

namespace qb {

class Object;
class Image;
class Text;
class RoundedPanel;

struct WidgetArt {
    std::string pill;   // a pill button's picture; empty: a rounded panel
    std::string disc;   // a round button's disc; empty: a round panel
    std::string frame;  // a modal panel's card; empty: a rounded panel with a border
};

struct ModalParts {
    Object& panel;  // the full-screen dim layer, hidden when made
    Object& card;
    Text& title;
};

class Widgets {
public:
    explicit Widgets(const Palette& palette, WidgetArt art = {}) : palette_(&palette), art_(std::move(art)) {}

    const Palette& palette() const { return *palette_; }
    const WidgetArt& art() const { return art_; }

    // A picture, aspect kept.
    Image& Picture(Object& parent, std::string name, std::string sprite, Vec2 position, Vec2 size) const;
    // A bold centred label; with an outline width, outlined in the palette's outline colour.
    // One line too wide for its box is drawn smaller (Text::shrinkToFit).
    Text& Caption(Object& parent, std::string name, UiString text, float fontSize, Vec2 position, Vec2 box,
                  Color color, float outline = 0) const;
    // A wrapped line of card text in the card's main ink.
    Text& CardText(Object& parent, std::string name, UiString text, float fontSize, Vec2 position,
                   Vec2 box) const;
    // A rounded plate; the border defaults to the palette's card edge.
    RoundedPanel& Plate(Object& parent, std::string name, Vec2 position, Vec2 size, Color fill, float radius,
                        float border = 0, std::optional<Color> borderColor = {}) const;
    // A pill with a caption (its child "caption") that calls `onClick`.
    Object& PillButton(Object& parent, std::string name, UiString caption, Vec2 position, Vec2 size,
                       Color fill, std::function<void()> onClick) const;
    // A disc with an icon on it (its child "icon") that calls `onClick`.
    Object& RoundButton(Object& parent, std::string name, std::string icon, Vec2 position, float size,
                        Color fill, std::function<void()> onClick) const;
    // A full-screen panel, hidden: a dim layer that takes every touch (so nothing under it
    // moves), the card ("frame") on it and its title ("title") near the card's top.
    ModalParts ModalPanel(Object& parent, std::string name, UiString title, Vec2 cardSize = {760, 950}) const;

private:
    const Palette* palette_;
    WidgetArt art_;
};

}  // namespace qb
