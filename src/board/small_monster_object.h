#pragma once
// SmallMonsterObject: one goal indicator of a level: the goal monster's picture, how many
// more are needed, and a tick once none are.
//
// Setting `value` picks the picture from the holder's `smallMonsterTiles`, which the scene
// fills from the monster theme the board wears (the value 1 has the special picture; a value with none keeps
// the old one and logs "Check the numbers that you pass to style"). Setting `count` writes it into the count
// label and shows the label and its background; a count of 0 hides them and shows the tick. Goal monsters fly
// to the world position of `smallMonsterObject`.

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

class Object;
class Image;
class Text;

class SmallMonsterObject : public Component {
public:
    Ref<Image> monsterImage;
    Ref<Text> monsterCountText;
    Ref<Object> monsterCountTextObject;
    Ref<Object> tickObject;
    int32_t m_count = 0;
    Ref<Object> smallMonsterObject;
    Ref<Object> countBg;
    int32_t m_value = 0;

    int32_t count() const { return m_count; }
    void SetCount(int32_t newCount);
    int32_t value() const { return m_value; }
    void SetValue(int32_t newValue);

    void ApplyStyle(int32_t num);
    void ApplyStyleFromHolder(int32_t index);
};

}  // namespace qb
