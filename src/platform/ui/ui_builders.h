#pragma once
// Helpers that make building a screen terse.
//
//   Object& canvas = CreateCanvas(engine);                      // canvas root + event system
//   Object& panel = CreateUiObject(canvas, "gameOverPanel", {0, 0}, {1080, 1920});
//   AddRoundedPanel(panel, Color::Hex(0x000000, 0.6f), 0);
//   Object& again = CreateUiObject(panel, "againButton", {0, -400}, {480, 160});
//   AddImage(again, "ui/button", {480, 160});
//   AddButton(again, [&] { board.Restart(); });
//   AddText(CreateUiObject(again, "Label", {0, 0}, {440, 120}), "Again", 72);
//
// Positions are local (offsets from the parent's centre), sizes in canvas units.

#include <functional>
#include <string>

#include "platform/core/math.h"
#include "platform/ui/render_device.h"

namespace qb {

class Engine;
class Object;
class Button;
class Camera;
class CanvasGroup;
class EventSystem;
class Image;
class RoundedPanel;
class SpriteRenderer;
class Text;

// A root object laid out as the whole canvas, with the scene's event system made first if
// the scene has none yet. Call it before creating the scene's game components.
Object& CreateCanvas(Engine& engine, std::string name = "Canvas", int sortOrder = 0);
// The scene's acting event system, made (on a root object "EventSystem") when there is none.
EventSystem& EnsureEventSystem(Engine& engine);

Object& CreateUiObject(Object& parent, std::string name, Vec2 localPosition, Vec2 size);

// Each adds the component to the object; AddImage also sets the object's size.
Image& AddImage(Object& object, std::string sprite, Vec2 size, Color color = Color::White());
Text& AddText(Object& object, std::string text, float fontSize, TextAlign align = TextAlign::Center,
              Color color = Color::White());
RoundedPanel& AddRoundedPanel(Object& object, Color fill, float cornerRadius, float borderWidth = 0,
                              Color border = Color::Black());
// A button with one on-click listener (none when empty).
Button& AddButton(Object& object, std::function<void()> onClick = {});
CanvasGroup& AddCanvasGroup(Object& object, float alpha = 1);

// A root camera object "Main Camera" at (0, 0), and a world sprite on a new root object.
Camera& CreateCamera(Engine& engine, Color background, float orthographicSize = 5);
SpriteRenderer& CreateWorldSprite(Engine& engine, std::string name, std::string sprite, Vec2 size,
                                  Vec3 position = {});

}  // namespace qb
