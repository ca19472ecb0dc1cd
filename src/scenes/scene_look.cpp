#include "scenes/scene_look.h"

#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rounded_panel.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builders.h"

namespace qb::look {

Image& Picture(Object& parent, std::string name, std::string sprite, Vec2 position, Vec2 size) {
    Object& object = CreateUiObject(parent, std::move(name), position, size);
    Image& image = AddImage(object, std::move(sprite), size);
    image.raycastTarget = false;
    image.preserveAspect = true;
    return image;
}

Text& Label(Object& parent, std::string name, std::string text, float fontSize, Vec2 position, Vec2 size,
            Color color, float outline) {
    Object& object = CreateUiObject(parent, std::move(name), position, size);
    Text& label = AddText(object, std::move(text), fontSize, TextAlign::Center, color);
    label.bold = true;
    if (outline > 0) {
        label.outlineColor = kInk;
        label.outlineWidth = outline;
    }
    return label;
}

RoundedPanel& Plate(Object& parent, std::string name, Vec2 position, Vec2 size, Color fill, float radius,
                    float border, Color borderColor) {
    Object& object = CreateUiObject(parent, std::move(name), position, size);
    RoundedPanel& plate = AddRoundedPanel(object, fill, radius, border, borderColor);
    plate.raycastTarget = false;
    return plate;
}

Object& RoundButton(Object& parent, std::string name, std::string icon, Vec2 position, float size, Color tint,
                    std::function<void()> onClick) {
    Object& object = CreateUiObject(parent, std::move(name), position, {size, size});
    AddImage(object, "ui/button_round", {size, size}, tint);  // the disc takes the touch
    AddButton(object, std::move(onClick));
    Picture(object, "icon", std::move(icon), {0, 4}, {size * 0.56f, size * 0.56f});
    return object;
}

Object& PillButton(Object& parent, std::string name, std::string caption, Vec2 position, Vec2 size,
                   Color tint, std::function<void()> onClick) {
    Object& object = CreateUiObject(parent, std::move(name), position, size);
    AddImage(object, "ui/button", size, tint);
    AddButton(object, std::move(onClick));
    Label(object, "caption", std::move(caption), size.y * 0.42f, {0, 4}, {size.x * 0.9f, size.y * 0.6f});
    return object;
}

}  // namespace qb::look
