/*
 * Builds styled widgets from the ui_builders helpers, colouring them from the palette. Buttons and
 * modal cards use a picture when the art set names one and a rounded panel otherwise. The larger
 * widgets are composed from Picture, Caption and Plate, so a change to one of those reaches them
 * as well.
 */
#include "platform/ui/ui_widgets.h"

#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rounded_panel.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builders.h"

namespace qb {
namespace {

constexpr Vec2 kScreenSize{1080, 1920};

// Long titles step down a size so they keep clear of the card's edges.
constexpr size_t kLongTitle = 12;

}  // namespace

// Takes no touches, so an icon laid over a button doesn't intercept the press.
Image& Widgets::Picture(Object& parent, std::string name, std::string sprite, Vec2 position,
                        Vec2 size) const {
    Object& object = CreateUiObject(parent, std::move(name), position, size);
    Image& image = AddImage(object, std::move(sprite), size);
    image.raycastTarget = false;
    image.preserveAspect = true;
    return image;
}

// The key goes along to the label so a translator can find it; plain strings leave it empty. With
// no outline, the label keeps the clear default of Text.
Text& Widgets::Caption(Object& parent, std::string name, UiString text, float fontSize, Vec2 position,
                       Vec2 box, Color color, float outline) const {
    Object& object = CreateUiObject(parent, std::move(name), position, box);
    Text& label = AddText(object, std::move(text.text), fontSize, TextAlign::Center, color);
    label.textKey = std::move(text.key);
    label.bold = true;
    label.shrinkToFit = true;  // a longer number or translation stays inside its box
    if (outline > 0) {
        label.outlineColor = palette_->outline;
        label.outlineWidth = outline;
    }
    return label;
}

Text& Widgets::CardText(Object& parent, std::string name, UiString text, float fontSize, Vec2 position,
                        Vec2 box) const {
    Text& label =
        Caption(parent, std::move(name), std::move(text), fontSize, position, box, palette_->onSurface);
    // Text::Draw shrinks only unwrapped text, so card text breaks into lines at its full font size
    // despite the shrinkToFit set by Caption.
    label.wrap = true;
    return label;
}

// Decoration only: it takes no touches. Without a border colour the palette's surfaceEdge is used.
RoundedPanel& Widgets::Plate(Object& parent, std::string name, Vec2 position, Vec2 size, Color fill,
                             float radius, float border, std::optional<Color> borderColor) const {
    Object& object = CreateUiObject(parent, std::move(name), position, size);
    RoundedPanel& plate =
        AddRoundedPanel(object, fill, radius, border, borderColor.value_or(palette_->surfaceEdge));
    plate.raycastTarget = false;
    return plate;
}

// Adds its graphic directly instead of through Picture or Plate, since those turn raycastTarget
// off and the button's own surface has to receive the press.
Object& Widgets::PillButton(Object& parent, std::string name, UiString caption, Vec2 position, Vec2 size,
                            Color fill, std::function<void()> onClick) const {
    Object& object = CreateUiObject(parent, std::move(name), position, size);
    if (!art_.pill.empty()) {
        // The glossy picture: white captions with an outline read on every tint.
        AddImage(object, art_.pill, size, fill);
        AddButton(object, std::move(onClick));
        // Text follows the button's height: 160 gives a font size of 67.2 in a box 96 tall.
        Caption(object, "caption", std::move(caption), size.y * 0.42f, {0, 4}, {size.x * 0.9f, size.y * 0.6f},
                palette_->onPlate, 5);
        return object;
    }
    // A radius of half the height makes the ends full half circles.
    AddRoundedPanel(object, fill, size.y / 2, 6, palette_->surfaceEdge);
    AddButton(object, std::move(onClick));
    // The plain fill may be light or dark, so the ink is chosen by contrast. The box leaves 16
    // units free on each side.
    Caption(object, "caption", std::move(caption), size.y * 0.44f, {0, 0}, {size.x - 32, size.y},
            TextOn(*palette_, fill));
    return object;
}

Object& Widgets::RoundButton(Object& parent, std::string name, std::string icon, Vec2 position, float size,
                             Color fill, std::function<void()> onClick) const {
    Object& object = CreateUiObject(parent, std::move(name), position, {size, size});
    // The disc takes the touch.
    if (!art_.disc.empty())
        AddImage(object, art_.disc, {size, size}, fill);
    else
        AddRoundedPanel(object, fill, size / 2, 6, palette_->surfaceEdge);
    AddButton(object, std::move(onClick));
    // The icon covers 56% of the disc's width, so a button of 200 gets an icon of 112.
    Picture(object, "icon", std::move(icon), {0, 4}, {size * 0.56f, size * 0.56f});
    return object;
}

// Builds a full-screen scrim with a centred card and its title. With frame art the title is a
// child of the panel, otherwise of the card; as the card sits at the panel's centre, offsets mean
// the same in both cases.
ModalParts Widgets::ModalPanel(Object& parent, std::string name, UiString title, Vec2 cardSize) const {
    Object& panel = CreateUiObject(parent, std::move(name), {0, 0}, kScreenSize);
    // Unlike Plate, this leaves raycastTarget as the component sets it, because the scrim is meant
    // to take the touches behind the card.
    AddRoundedPanel(panel, palette_->scrim, 0);
    Object* card = nullptr;
    Text* heading = nullptr;
    // Read now because the title is moved from below. The size counts bytes, so an accented letter
    // in UTF-8 counts more than once; 12 still gets the large font, 13 the smaller.
    const bool longTitle = title.text.size() > kLongTitle;
    if (!art_.frame.empty()) {
        // Taller cards stretch the frame; its border and studs keep their look.
        Image& frame = Picture(panel, "frame", art_.frame, {0, 0}, cardSize);
        // Picture has just turned this on; left so, the frame would not fill a card of other
        // proportions.
        frame.preserveAspect = false;
        frame.color = palette_->artTint;
        card = &frame.object();
        // The frame's border and studs take about 100 units a side; the title keeps inside.
        heading = &Caption(panel, "title", std::move(title), longTitle ? 72.0f : 92.0f,
                           {0, cardSize.y / 2 - 145}, {cardSize.x - 200, 120}, palette_->title, 7);
    } else {
        // A card 1000 tall puts its title at y = 500 - 125 = 375.
        card = &Plate(panel, "frame", {0, 0}, cardSize, palette_->surface, 64, 8).object();
        heading = &Caption(*card, "title", std::move(title), longTitle ? 64.0f : 72.0f,
                           {0, cardSize.y / 2 - 125}, {cardSize.x - 80, 110}, palette_->onSurface);
    }
    // Handed over hidden: the caller adds its content and activates the panel to show it.
    panel.SetActive(false);
    return {panel, *card, *heading};
}

}  // namespace qb
