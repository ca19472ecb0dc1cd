/*
 * Assembles interface and world objects by creating them, adding components and filling in fields.
 * The Add functions work on an object the caller already has, and return the new component for
 * further changes. Fields are set after AddComponent returns, so code that runs during the add
 * sees the defaults.
 */
#include "platform/ui/ui_builders.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rounded_panel.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/text.h"

namespace qb {

// Reuses the current system when there is one, so several canvases can share it.
EventSystem& EnsureEventSystem(Engine& engine) {
    if (EventSystem* existing = EventSystem::Current(engine))
        return *existing;
    return engine.CreateObject("EventSystem").AddComponent<EventSystem>();
}

Object& CreateCanvas(Engine& engine, std::string name, int sortOrder) {
    // Done before the root is created, so a new event system precedes the canvas in creation
    // order.
    EnsureEventSystem(engine);
    Object& root = engine.CreateObject(std::move(name));
    root.AddComponent<Canvas>().sortOrder = sortOrder;
    return root;
}

Object& CreateUiObject(Object& parent, std::string name, Vec2 localPosition, Vec2 size) {
    Object& child = parent.CreateChild(std::move(name));
    child.localPosition = localPosition;
    child.size = size;
    return child;
}

// Overwrites the object's size, including one given to CreateUiObject earlier; pass the same size
// to both unless the change is wanted.
Image& AddImage(Object& object, std::string sprite, Vec2 size, Color color) {
    Image& image = object.AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    object.size = size;
    return image;
}

// Leaves the object's size alone: the text is laid out in the rectangle the object already has,
// whatever the font size.
Text& AddText(Object& object, std::string text, float fontSize, TextAlign align, Color color) {
    Text& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.alignment = align;
    label.color = color;
    return label;
}

// The radius is stored as given and limited only in RoundedPanel::Draw: 100 on a 160 x 80 panel at
// scale 1 is drawn as 40.
RoundedPanel& AddRoundedPanel(Object& object, Color fill, float cornerRadius, float borderWidth,
                              Color border) {
    RoundedPanel& panel = object.AddComponent<RoundedPanel>();
    panel.color = fill;
    panel.cornerRadius = cornerRadius;
    panel.borderWidth = borderWidth;
    panel.borderColor = border;
    return panel;
}

Button& AddButton(Object& object, std::function<void()> onClick) {
    Button& button = object.AddComponent<Button>();
    // Calling an empty std::function throws, so an empty one is not registered as a listener.
    if (onClick)
        button.AddListener(std::move(onClick));
    return button;
}

CanvasGroup& AddCanvasGroup(Object& object, float alpha) {
    CanvasGroup& group = object.AddComponent<CanvasGroup>();
    group.alpha = alpha;
    return group;
}

Camera& CreateCamera(Engine& engine, Color background, float orthographicSize) {
    Camera& camera = engine.CreateObject("Main Camera").AddComponent<Camera>();
    camera.backgroundColor = background;
    camera.orthographicSize = orthographicSize;
    return camera;
}

// The size goes to the renderer, in world units; the object's own size is not set, unlike in
// AddImage.
SpriteRenderer& CreateWorldSprite(Engine& engine, std::string name, std::string sprite, Vec2 size,
                                  Vec3 position) {
    Object& object = engine.CreateObject(std::move(name));
    object.localPosition = position;
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.size = size;
    return renderer;
}

}  // namespace qb
