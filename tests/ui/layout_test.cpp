/*
 * Checks where grid, horizontal and vertical layout groups put their children. A test creates a
 * group on the fixture's canvas, sets the layout's fields, adds children and then runs the layout,
 * either directly with LayoutNow or by stepping the engine a frame. The expected positions are
 * child centres measured from the group's centre, with y upward, so a 900-unit group runs from
 * -450 to 450.
 */
#include "platform/core/tween.h"
#include "platform/ui/layout_group.h"
#include "ui_fixture.h"

namespace qb::test {
namespace {

class LayoutTest : public UiTest {
protected:
    LayoutTest() : canvas(CreateCanvas(engine)) {}

    Object& Group(Vec2 size) { return CreateUiObject(canvas, "emptyNodeRect", {0, 0}, size); }
    // Children start at the origin at 10 x 10, so the cell positions and sizes found later come
    // from the layout and not from the way they were created.
    static void AddChildren(Object& group, int count) {
        for (int i = 0; i < count; ++i)
            CreateUiObject(group, "cell" + std::to_string(i), {0, 0}, {10, 10});
    }

    Object& canvas;
};

TEST_F(LayoutTest, TheBoardGridFillsFromTheBottomLeftAlongRowsThenUpward) {
    // The board: 4 columns, 200-unit cells 20 apart, a little padding, filled from the
    // bottom-left corner, left to right and then upward.
    Object& board = Group({900, 900});
    auto& grid = board.AddComponent<GridLayoutGroup>();
    grid.cellSize = {200, 200};
    grid.spacing = {20, 20};
    // Padding and cells use up the board exactly: 20 + 4 * 200 + 3 * 20 + 20 = 900. No slack is
    // left, so the alignment, which is not set here, cannot shift the block.
    grid.padding = {20, 20, 20, 20};
    grid.startCorner = GridLayoutGroup::Corner::LowerLeft;
    grid.startAxis = GridLayoutGroup::Axis::Horizontal;
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 4;
    AddChildren(board, 16);
    grid.LayoutNow();

    // Cell k: column k mod 4 from the left, row k div 4 from the bottom; the 860-unit block
    // of cells starts 20 in from the bottom-left corner (-450, -450).
    for (int k = 0; k < 16; ++k) {
        // For example, cell 6 is in column 2 of row 1: x = -330 + 440 = 110 and y = -330 + 220 =
        // -110.
        const Object& cell = board.Child(k);
        const float x = -450 + 20 + 100 + 220 * static_cast<float>(k % 4);
        const float y = -450 + 20 + 100 + 220 * static_cast<float>(k / 4);
        EXPECT_EQ(cell.localPosition, Vec3(x, y, 0)) << "cell " << k;
        EXPECT_EQ(cell.size, Vec2(200, 200)) << "cell " << k;
    }
}

// The alignment places the whole 300 x 200 block in the group, while the corner and axis only
// decide the order within that block. With UpperRight and an upper-left alignment the block still
// spans x -350 to -50, and child 0 takes its right column at -100. With the vertical axis, columns
// of two fill downward, so child 4 opens the third column.
TEST_F(LayoutTest, GridCornersAxesAndAlignment) {
    Object& group = Group({700, 700});
    auto& grid = group.AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 100};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    AddChildren(group, 5);

    const struct {
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        Alignment alignment;
        Vec2 first, second, last;  // children 0, 1 and 4
    } cases[] = {
        // Three columns, two rows of 100-unit cells in a 700 x 700 rectangle.
        {GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal,
         Alignment::UpperLeft,
         {-300, 300},
         {-200, 300},
         {-200, 200}},
        {GridLayoutGroup::Corner::UpperRight,
         GridLayoutGroup::Axis::Horizontal,
         Alignment::UpperLeft,
         {-100, 300},
         {-200, 300},
         {-200, 200}},
        {GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Vertical,
         Alignment::UpperLeft,
         {-300, 300},
         {-300, 200},
         {-100, 300}},
        {GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal,
         Alignment::MiddleCenter,
         {-100, 50},
         {0, 50},
         {0, -50}},
        {GridLayoutGroup::Corner::LowerLeft,
         GridLayoutGroup::Axis::Horizontal,
         Alignment::LowerRight,
         {100, -300},
         {200, -300},
         {200, -200}},
    };
    // One grid serves every case, so each case sets all three fields and nothing carries over from
    // the one before.
    for (const auto& c : cases) {
        grid.startCorner = c.corner;
        grid.startAxis = c.axis;
        grid.childAlignment = c.alignment;
        grid.LayoutNow();
        EXPECT_EQ(group.Child(0).localPosition.xy(), c.first) << static_cast<int>(c.corner);
        EXPECT_EQ(group.Child(1).localPosition.xy(), c.second) << static_cast<int>(c.corner);
        EXPECT_EQ(group.Child(4).localPosition.xy(), c.last) << static_cast<int>(c.corner);
    }
}

TEST_F(LayoutTest, GroupsRelayOutOnChangesAndOtherwiseLeaveMovedChildrenAlone) {
    Object& group = Group({400, 100});
    auto& grid = group.AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 100};
    AddChildren(group, 3);
    Step();
    // Three cells start at the left edge, -200, with centres at -150, -50 and 50.
    EXPECT_EQ(group.Child(2).localPosition.x, 50);

    // Hiding a child closes the gap in the next frame.
    group.Child(0).SetActive(false);
    Step();
    // Child indices still count the hidden child, so the remaining two are 1 and 2, though they
    // now fill the first two cells.
    EXPECT_EQ(group.Child(1).localPosition.x, -150);
    EXPECT_EQ(group.Child(2).localPosition.x, -50);

    // A tween moving a child is not undone while nothing about the layout changes...
    TweenMoveLocal(group.Child(2), {0, 300, 0}, 0.1f);
    // Ten frames last about 0.167 s, longer than the 0.1 s tween, so the child must also stay put
    // in the frames after the tween has ended.
    Step(10);
    EXPECT_EQ(group.Child(2).localPosition.xy(), Vec2(0, 300));

    // ...but a new child, or a new setting, lays everything out again.
    grid.spacing = {10, 0};
    Step();
    // The second visible cell moves from -50 to -40 through the new gap, and y returns to 0, which
    // shows that the tweened position was overwritten.
    EXPECT_EQ(group.Child(2).localPosition.xy(), Vec2(-40, 0));
}

TEST_F(LayoutTest, HorizontalAndVerticalGroupsPlaceChildrenAtTheirOwnSizes) {
    Object& row = Group({1000, 200});
    auto& horizontal = row.AddComponent<HorizontalLayoutGroup>();
    horizontal.spacing = 10;
    horizontal.childAlignment = Alignment::MiddleCenter;
    const float widths[] = {100, 200, 100};
    for (float width : widths)
        CreateUiObject(row, "item", {0, 0}, {width, 50});
    horizontal.LayoutNow();
    // The row is 100 + 200 + 100 plus two gaps of 10, 420 in all, so it starts at -210 and the
    // first centre is at -160.
    EXPECT_EQ(row.Child(0).localPosition.xy(), Vec2(-160, 0));
    EXPECT_EQ(row.Child(1).localPosition.xy(), Vec2(0, 0));
    EXPECT_EQ(row.Child(2).localPosition.xy(), Vec2(160, 0));

    Object& column = Group({200, 1000});
    auto& vertical = column.AddComponent<VerticalLayoutGroup>();
    vertical.spacing = 20;
    vertical.padding.top = 50;
    vertical.childAlignment = Alignment::UpperLeft;
    CreateUiObject(column, "first", {0, 0}, {100, 100});
    CreateUiObject(column, "second", {0, 0}, {50, 200});
    vertical.LayoutNow();
    // The top edge is 500 - 50 = 450, which puts the first centre at 400. The second item starts
    // at 450 - 100 - 20 = 330 and is 200 high, so its centre is at 230. Left alignment gives each
    // its own x: -100 plus half its width.
    EXPECT_EQ(column.Child(0).localPosition.xy(), Vec2(-50, 400));
    EXPECT_EQ(column.Child(1).localPosition.xy(), Vec2(-75, 230));
    EXPECT_EQ(column.Child(1).size, Vec2(50, 200));  // sizes are theirs
}

}  // namespace
}  // namespace qb::test
