/*
 * Places children by writing their local positions, and skips the work while nothing relevant has
 * changed. LayoutIfNeeded compares the active children and a list of sizes and settings with what
 * the last LayoutNow stored; a difference, or the dirty flag, leads to Arrange, which the grid and
 * the linear group each define. Both compute in page coordinates and convert at the end.
 * LayoutTree goes from the top down, so a grid resizes a child before that child's own group is
 * checked.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"

namespace qb {
namespace {

// Layout works like a page: x from the left edge, y down from the top edge of the group.
// This turns a child's top-left corner on that page into its local centre.
Vec3 PageToLocal(const Object& group, Vec2 topLeft, Vec2 childSize, float z) {
    // In a 400 x 200 group, a 100 x 50 child with its page corner at (0, 0) gets the local centre
    // (-150, 75).
    return {-group.size.x * 0.5f + topLeft.x + childSize.x * 0.5f,
            group.size.y * 0.5f - topLeft.y - childSize.y * 0.5f, z};
}

}  // namespace

std::vector<Object*> LayoutGroup::ActiveChildren() const {
    std::vector<Object*> active;
    for (const auto& child : object().children()) {
        if (child->activeSelf() && !child->IsDestroyed())
            active.push_back(child.get());
    }
    return active;
}

// Child positions are left out, which lets a tween move a child without setting off a layout. A
// setting that is in neither this list nor AppendSettings can change without being noticed.
std::vector<float> LayoutGroup::Signature(const std::vector<Object*>& children) const {
    std::vector<float> signature{object().size.x,
                                 object().size.y,
                                 padding.left,
                                 padding.right,
                                 padding.top,
                                 padding.bottom,
                                 static_cast<float>(childAlignment)};
    AppendSettings(signature);
    for (const Object* child : children) {
        signature.push_back(child->size.x);
        signature.push_back(child->size.y);
    }
    return signature;
}

void LayoutGroup::LayoutNow() {
    const std::vector<Object*> children = ActiveChildren();
    Arrange(children);
    lastChildren_.assign(children.begin(), children.end());
    // Taken after Arrange because the grid writes the children's sizes; a signature from before
    // that would differ at the next check and cause a needless second layout.
    lastSignature_ = Signature(children);
    dirty_ = false;
}

void LayoutGroup::LayoutIfNeeded() {
    if (!dirty_) {
        const std::vector<Object*> children = ActiveChildren();
        // This form of std::equal also compares the lengths, so an added or removed child counts
        // as a change, and so does a new order.
        const bool sameChildren =
            std::equal(children.begin(), children.end(), lastChildren_.begin(), lastChildren_.end(),
                       [](const Object* now, const Ref<Object>& before) { return before.get() == now; });
        if (sameChildren && Signature(children) == lastSignature_)
            return;
    }
    LayoutNow();
}

Vec2 LayoutGroup::AlignmentFraction() const {
    const int index = static_cast<int>(childAlignment);
    // The enum runs row by row, three values to a row: MiddleRight is 5, so column 2 and row 1,
    // which gives (1, 0.5). Reordering the enum would break this.
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

void GridLayoutGroup::AppendSettings(std::vector<float>& out) const {
    out.insert(out.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<float>(startCorner),
                           static_cast<float>(startAxis), static_cast<float>(constraint),
                           static_cast<float>(constraintCount)});
}

void GridLayoutGroup::Arrange(const std::vector<Object*>& children) {
    const int count = static_cast<int>(children.size());
    if (count == 0)
        return;
    const Object& group = object();
    const Vec2 inner{group.size.x - padding.left - padding.right,
                     group.size.y - padding.top - padding.bottom};
    const Vec2 pitch = cellSize + spacing;

    // How many cells fit, or are asked for, along each axis.
    auto fitting = [](float space, float cell, float gap) {
        // n cells take n * cell + (n - 1) * gap, so one gap is added to the space before dividing:
        // space 320, cell 100 and gap 10 give 330.001 / 110, so 3. The 0.001 keeps a rounding
        // error from losing a cell that fits exactly.
        return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
    };
    const int wanted = std::max(1, constraintCount);
    int columns = fitting(inner.x, cellSize.x, spacing.x);
    int rows = fitting(inner.y, cellSize.y, spacing.y);
    if (constraint == Constraint::FixedColumnCount) {
        columns = wanted;
        // Rounded up: 7 children in 3 columns need 3 rows.
        rows = (count + columns - 1) / columns;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = wanted;
        columns = (count + rows - 1) / rows;
    }

    const bool alongRows = startAxis == Axis::Horizontal;
    const int perLine = alongRows ? columns : rows;
    const int lines = (count + perLine - 1) / perLine;
    // Alignment uses the occupied cells, not the room: 2 children where 5 columns fit are centred
    // as 2 columns. The early return for no children also keeps the clamp ranges valid, since
    // count and lines are at least 1 here.
    const int usedColumns = alongRows ? std::clamp(columns, 1, count) : std::clamp(columns, 1, lines);
    const int usedRows = alongRows ? std::clamp(rows, 1, lines) : std::clamp(rows, 1, count);

    const Vec2 needed{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                      usedRows * cellSize.y + (usedRows - 1) * spacing.y};
    const Vec2 align = AlignmentFraction();
    const Vec2 start{padding.left + (inner.x - needed.x) * align.x,
                     padding.top + (inner.y - needed.y) * align.y};

    const int corner = static_cast<int>(startCorner);
    // Corner values run from 0 to 3: odd ones lie on the right, 2 and 3 at the bottom.
    const bool fromRight = corner % 2 == 1;
    const bool fromBottom = corner / 2 == 1;
    for (int i = 0; i < count; ++i) {
        int column = alongRows ? i % perLine : i / perLine;
        int row = alongRows ? i / perLine : i % perLine;
        if (fromRight)
            column = usedColumns - 1 - column;
        if (fromBottom)
            row = usedRows - 1 - row;
        Object& child = *children[static_cast<size_t>(i)];
        child.size = cellSize;
        const Vec2 topLeft{start.x + pitch.x * static_cast<float>(column),
                           start.y + pitch.y * static_cast<float>(row)};
        child.localPosition = PageToLocal(group, topLeft, cellSize, child.localPosition.z);
    }
}

void LinearLayoutGroup::AppendSettings(std::vector<float>& out) const {
    out.push_back(spacing);
}

void LinearLayoutGroup::Arrange(const std::vector<Object*>& children) {
    if (children.empty())
        return;
    const Object& group = object();
    const Vec2 inner{group.size.x - padding.left - padding.right,
                     group.size.y - padding.top - padding.bottom};
    // There is one gap fewer than there are children. The empty case must have returned before
    // this, as size() is unsigned and 0 - 1 would wrap to a huge number.
    float length = spacing * static_cast<float>(children.size() - 1);
    for (const Object* child : children)
        length += horizontal_ ? child->size.x : child->size.y;

    const Vec2 align = AlignmentFraction();
    float cursor = horizontal_ ? padding.left + (inner.x - length) * align.x
                               : padding.top + (inner.y - length) * align.y;
    for (Object* child : children) {
        const Vec2 size = child->size;
        Vec2 topLeft;
        if (horizontal_) {
            // Across the row each child is aligned by its own height, so children of different
            // heights share a top, middle or bottom line.
            topLeft = {cursor, padding.top + (inner.y - size.y) * align.y};
            cursor += size.x + spacing;
        } else {
            topLeft = {padding.left + (inner.x - size.x) * align.x, cursor};
            cursor += size.y + spacing;
        }
        child->localPosition = PageToLocal(group, topLeft, size, child->localPosition.z);
    }
}

void LayoutTree(Object& root) {
    if (root.IsDestroyed() || !root.activeSelf())
        return;
    for (const auto& component : root.components()) {
        auto* group = dynamic_cast<LayoutGroup*>(component.get());
        // A disabled group is passed over, but the walk still goes down into its object's
        // children.
        if (group != nullptr && !group->IsDestroyed() && group->enabled())
            group->LayoutIfNeeded();
    }
    for (const auto& child : root.children())
        LayoutTree(*child);
}

}  // namespace qb
