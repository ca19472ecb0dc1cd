#pragma once
// Layout groups: components that place their object's children.
//
// A group places its active children, in child order, inside its object's rectangle less the
// padding; inactive children are skipped and take no place. Positions are
// written into the children's `localPosition` (centres, relative to the group's centre); the
// grid also sets each child's `size` to the cell size.
//
// LayoutNow() places the children at once (the board calls it right after creating its
// cells, then reads their positions). Otherwise a group lays itself out in its own frame
// step and again before each frame is drawn, whenever its children were added, removed,
// shown, hidden or resized, or its own size or settings changed; when nothing changed it
// leaves the children alone, so tweens that move them are not undone.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace qb {

class Object;

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    void LayoutNow();
    // Lays out when something changed since the last layout.
    void LayoutIfNeeded();
    void SetDirty() { dirty_ = true; }

protected:
    // Places the active children, given in order.
    virtual void Arrange(const std::vector<Object*>& children) = 0;
    // The settings that change the result, so a change is noticed.
    virtual void AppendSettings(std::vector<float>& out) const = 0;
    void Update() override { LayoutIfNeeded(); }

    // The fraction of the free space left of (x) and above (y) the children.
    Vec2 AlignmentFraction() const;

private:
    std::vector<Object*> ActiveChildren() const;
    std::vector<float> Signature(const std::vector<Object*>& children) const;

    bool dirty_ = true;
    std::vector<Ref<Object>> lastChildren_;  // weak, so a new child at a freed address is new
    std::vector<float> lastSignature_;
};

// A grid of equal cells, filled from a corner along one axis, then the other.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

protected:
    void Arrange(const std::vector<Object*>& children) override;
    void AppendSettings(std::vector<float>& out) const override;
};

// Children side by side, left to right (Horizontal) or top to bottom (Vertical), each at its
// own size, `spacing` apart; the row as a whole, and each child across it, follow the
// alignment.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;

protected:
    explicit LinearLayoutGroup(bool horizontal) : horizontal_(horizontal) {}
    void Arrange(const std::vector<Object*>& children) override;
    void AppendSettings(std::vector<float>& out) const override;

private:
    bool horizontal_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(true) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(false) {}
};

// Lays out, parents before children, every group in the subtree that needs it.
void LayoutTree(Object& root);

}  // namespace qb
