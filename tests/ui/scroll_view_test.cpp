#include "platform/ui/scroll_view.h"

#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "ui_fixture.h"

namespace qb::test {
namespace {

// A level map: a 1080 x 1000 viewport over a 1080 x 3000 column of ten 300-unit level
// buttons, laid out from the bottom by a vertical layout (level 1 at the bottom).
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() : canvas(CreateCanvas(engine)) {
        viewport = &CreateUiObject(canvas, "viewport", {0, 0}, {1080, 1000});
        AddImage(*viewport, "", {1080, 1000}, Color::Clear());
        scroll = &viewport->AddComponent<ScrollView>();
        content = &CreateUiObject(*viewport, "content", {0, 0}, {1080, 3000});
        scroll->content = content;
        auto& column = content->AddComponent<VerticalLayoutGroup>();
        column.childAlignment = Alignment::LowerCenter;
        for (int level = 10; level >= 1; --level)
            AddImage(CreateUiObject(*content, "level" + std::to_string(level), {0, 0}, {300, 300}),
                     "ui/level", {300, 300});
    }
    float ContentY() const { return content->localPosition.y; }

    Object& canvas;
    Object* viewport = nullptr;
    ScrollView* scroll = nullptr;
    Object* content = nullptr;
};

TEST_F(ScrollViewTest, CenterOnPutsTheItemInTheMiddleClampedToTheContent) {
    // The layout has not run yet: CenterOn lays the content out first.
    Object& level5 = *engine.FindIncludingInactive("level5");
    scroll->CenterOn(level5);
    EXPECT_FLOAT_EQ(level5.WorldPosition().y, viewport->WorldPosition().y);
    EXPECT_FLOAT_EQ(ContentY(), 150);

    // Near either end the content stops at its edge: at most 1000 either way.
    const struct {
        const char* level;
        float contentY;
    } ends[] = {{"level1", 1000}, {"level2", 1000}, {"level10", -1000}};
    for (const auto& c : ends) {
        scroll->CenterOn(*engine.Find(c.level));
        EXPECT_FLOAT_EQ(ContentY(), c.contentY) << c.level;
    }
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);  // the top is in view

    // Unrestricted: exactly centred, past the edge; the disabled axis never moves.
    scroll->movement = ScrollView::Movement::Unrestricted;
    scroll->CenterOn(*engine.Find("level1"));
    EXPECT_FLOAT_EQ(ContentY(), 1350);
    EXPECT_FLOAT_EQ(content->localPosition.x, 0);
}

TEST_F(ScrollViewTest, NormalizedPositionsRunFromBottomToTop) {
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(ContentY(), 1000);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(ContentY(), 500);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.25f);
}

TEST_F(ScrollViewTest, AFlickCoastsSlowsDownAndStopsAtTheEdge) {
    Step();
    const Vec2 start{540, 960};
    Down(start);
    for (int i = 1; i <= 6; ++i)
        MoveTo(start + Vec2{0, 40.0f * static_cast<float>(i)});
    Up(start + Vec2{0, 240});
    // It followed the finger from where the drag began (200 units), and coasts on from the
    // frame the finger lifts.
    const float firstStep = ContentY() - 200;
    EXPECT_GT(firstStep, 0);

    float previous = ContentY();
    float lastStep = firstStep;
    for (int frame = 0; frame < 600 && scroll->velocity.y != 0; ++frame) {
        Step();
        const float stepSize = ContentY() - previous;
        EXPECT_LE(stepSize, lastStep + 0.001f);  // never speeds up
        lastStep = stepSize;
        previous = ContentY();
    }
    EXPECT_EQ(scroll->velocity.y, 0);
    EXPECT_LE(ContentY(), 1000);

    // A hard flick upward ends clamped at the top edge.
    Down(start);
    for (int i = 1; i <= 10; ++i)
        MoveTo(start + Vec2{0, 200.0f * static_cast<float>(i)});
    Up(start + Vec2{0, 2000});
    Step(120);
    EXPECT_FLOAT_EQ(ContentY(), 1000);
}

TEST_F(ScrollViewTest, TheWheelOverTheViewMovesTheContentANotchAtATimeWithinItsRange) {
    Step();
    scroll->SetVerticalNormalizedPosition(0);  // the bottom: content at 1000
    const Vec2 over{540, 960}, below{540, 200};
    const struct {
        Vec2 at;
        std::vector<float> notches;  // the wheel's turns in one frame
        float contentY;
    } turns[] = {
        {over, {1}, 850},            // away from the player: more of what is above
        {over, {2.5f}, 475},         // a smooth wheel's fractions
        {over, {-1}, 625},           // toward the player: back down
        {over, {1, 1, -0.5f}, 400},  // the turns of one frame add up
        {below, {1}, 400},           // outside the view: nothing moves
        {over, {100}, -1000},        // stops at the top edge
        {over, {-100}, 1000},        // and at the bottom edge
    };
    for (const auto& turn : turns) {
        for (const float n : turn.notches)
            engine.input().QueueWheel(turn.at, {0, n});
        Step();
        EXPECT_FLOAT_EQ(ContentY(), turn.contentY)
            << "after " << turn.notches.front() << " at y " << turn.at.y;
    }

    // A turn stops a glide at once.
    scroll->velocity = {0, -3000};
    engine.input().QueueWheel(over, {0, 1});
    Step();
    EXPECT_EQ(scroll->velocity.y, 0);
    EXPECT_FLOAT_EQ(ContentY(), 850);

    // A view that scrolls only sideways takes the up-and-down wheel: down moves it on to the right.
    content->size = {3000, 3000};
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->SetHorizontalNormalizedPosition(0);
    const float left = content->localPosition.x;
    engine.input().QueueWheel(over, {0, -1});
    Step();
    EXPECT_FLOAT_EQ(content->localPosition.x, left - 150);
    EXPECT_FLOAT_EQ(ContentY(), 850);  // the disabled axis stays
}

}  // namespace
}  // namespace qb::test
