#pragma once
// The look shared by the scenes' builders: the palette, and small helpers that make the usual
// decorated objects (a picture, a label with an outline, a rounded plate, a round button).
//
// Decorations never take touches (their raycast flag is off), so the swipe recogniser sees a
// touch on the board, a label or the background as a touch on the game, and only buttons and
// open panels count as the interface.

#include <functional>
#include <string>

#include "platform/core/math.h"
#include "platform/ui/render_device.h"

namespace qb {

class Object;
class Image;
class Text;
class RoundedPanel;
class Button;

namespace look {

constexpr Color kInk = Color::Hex(0x2A1B3D);
constexpr Color kNight = Color::Hex(0x2A1B5D);
constexpr Color kViolet = Color::Hex(0x5A3FC0);
constexpr Color kCream = Color::Hex(0xFFF7EA);
constexpr Color kGold = Color::Hex(0xFFC83A);
constexpr Color kPink = Color::Hex(0xFF6F91);
constexpr Color kDim = Color::Hex(0x140C2E, 0.62f);

// A picture that takes no touches.
Image& Picture(Object& parent, std::string name, std::string sprite, Vec2 position, Vec2 size);
// A label with an ink outline that takes no touches.
Text& Label(Object& parent, std::string name, std::string text, float fontSize, Vec2 position, Vec2 size,
            Color color = Color::White(), float outline = 5);
// A rounded plate that takes no touches.
RoundedPanel& Plate(Object& parent, std::string name, Vec2 position, Vec2 size, Color fill, float radius,
                    float border = 0, Color borderColor = kNight);
// A round button: the tintable disc, an icon on it, and the action.
Object& RoundButton(Object& parent, std::string name, std::string icon, Vec2 position, float size, Color tint,
                    std::function<void()> onClick);
// A pill button with a caption.
Object& PillButton(Object& parent, std::string name, std::string caption, Vec2 position, Vec2 size,
                   Color tint, std::function<void()> onClick);

}  // namespace look
}  // namespace qb
