#pragma once
// The price label of a paid button (a power-up, a boost): the text element that is the second
// child of the button's first child, as the scenes build them. Null when the button is gone or
// built another way.

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace qb {

class Object;
class Text;

Text* PriceLabel(const Ref<Object>& button);

// A price the balance cannot pay shows in this red; a payable one in opaque white.
inline constexpr Color kUnaffordablePriceColor = Color::Hex(0xFF5C54);

}  // namespace qb
