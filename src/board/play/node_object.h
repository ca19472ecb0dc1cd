#pragma once
// NodeObject: the tile that shows one monster (or a brick) on a board.
//
// Display: setting `value` stores it, writes it as decimal text into `valueText` (bricks keep
// the label hidden) and picks the monster picture: the style index of the value
// (monster_values.h) in the picture set of the current monster theme, read from the
// preference "current_theme_monsters" each time (each of the six monster themes has its own
// set, TileStyleHolder::MonsterStylesFor; with the key absent the picture stays as it is). A value with no
// picture (131072 and up) keeps the old picture and logs "Check the numbers that you pass to style".
//
// Moves: the board gives a tile a target (MoveToNode, CombineToNode) and starts its slide
// (StartMoveAnimation): 0.1 s to the target cell's position. On arrival (OnEndMove) a plain
// slide is done; a merging tile doubles the tile that stands in the target cell, punches it
// (0.25, 0.15 s), hides itself and, when the punch ends, is marked needDestroy and loses its
// target, so the board destroys it when the move settles. A merging tile whose target cell has
// no tile any more (a second move in the same frame took it away) has nothing to join: it is
// hidden and marked at once, so the move still settles.
//
// The fields are in their declared order: from, target, combine, m_value, blockImage,
// valueText, monImage, destroyOnTrash, needDestroy. `blockImage` is the tile's own image
// (on the tile's root object), which the slide moves.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

class Node;
class MotionWatch;
class Tween;
class Image;
class Text;

class NodeObject : public Component {
public:
    Node* from = nullptr;
    Node* target = nullptr;
    bool combine = false;
    int32_t m_value = 0;
    Ref<Image> blockImage;
    Ref<Text> valueText;
    Ref<Image> monImage;
    bool destroyOnTrash = false;
    bool needDestroy = false;

    // Font sizes of the value for 1 to 3 digits, 4 digits and 5 or more (0 keeps the label's
    // size); the scene sets them from the tile size so 65536 fits on the monster's belly.
    std::array<float, 3> valueFontSizes = {};
    // Off: the picture always comes from the default set, whatever the monster theme (the
    // rush board's tiles).
    bool followsMonsterTheme = true;
    // Where the tile's slides and punches are tracked: its grid's watch, set when the grid
    // places it.
    std::weak_ptr<MotionWatch> motion;

    static constexpr float kSlideSeconds = 0.1f;
    static constexpr float kMergePunchSeconds = 0.15f;
    static constexpr float kMergePunchStrength = 0.25f;

    int32_t value() const { return m_value; }
    void SetValue(int32_t newValue);

    void ApplyStyle(int32_t num);
    void ApplyStyleFromHolder(int32_t index);
    // A uniformly drawn entry of the spawn values (2 when the list is empty, with a warning).
    void InitializeFirstValue(const std::vector<int32_t>& initialMonsters);

    void MoveToNode(Node* fromNode, Node* toNode);
    void CombineToNode(Node* fromNode, Node* toNode);
    void StartMoveAnimation();
    void OnEndMove();
    void TrashThis();
    // Out of play: no target, marked for destruction at the next settle step.
    void Retire();

private:
    void Track(const Tween& tween) const;
    void FinishMerge();
    void ShowValueText();
};

}  // namespace qb
