/*
 * Sends touches to a button through the engine's input and checks its clicks, press state, tint
 * and drawn size. The fixture makes one button on a canvas, and tests add panels, groups or a
 * scroll view around it to see who gets the touch. A click is decided at the release, so a gesture
 * runs from Down through any moves to Up before the count is read.
 */
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "ui_fixture.h"

namespace qb::test {
namespace {

// One 300 x 150 button at the canvas centre that counts its clicks.
class ButtonTest : public UiTest {
protected:
    // The canvas is declared before the button object because the object is created inside it. The
    // closing step gives the new objects a frame before any touch arrives.
    ButtonTest()
        : canvas(CreateCanvas(engine)), object(CreateUiObject(canvas, "playButton", {0, 0}, {300, 150})) {
        AddImage(object, "ui/button", {300, 150});
        button = &AddButton(object, [this] { ++clicks; });
        Step();
    }

    Object& canvas;
    Object& object;
    Button* button = nullptr;
    int clicks = 0;
    // The button spans 390 to 690 across and 885 to 1035 up, so the second point lies well above
    // it.
    const Vec2 centre{540, 960};
    const Vec2 outside{540, 1500};
};

TEST_F(ButtonTest, ClicksOnReleaseOverItselfOnly) {
    const struct {
        const char* gesture;
        std::vector<Vec2> path;  // down at the first point, moves, up at the last
        int clicks;
    } cases[] = {
        {"tap", {centre, centre}, 1},
        {"slide within it", {centre, centre + Vec2{100, 0}, centre + Vec2{120, 40}}, 1},
        {"dragged off", {centre, outside, outside}, 0},
        {"dragged off and back", {centre, outside, centre}, 1},
        {"pressed elsewhere, released on it", {outside, centre, centre}, 0},
    };
    for (const auto& c : cases) {
        clicks = 0;
        Down(c.path.front());
        EXPECT_EQ(clicks, 0) << c.gesture;  // never on the press
        // Only the points between the first and last are moves, so a two-point path such as the
        // tap has none.
        for (size_t i = 1; i + 1 < c.path.size(); ++i)
            MoveTo(c.path[i]);
        Up(c.path.back());
        EXPECT_EQ(clicks, c.clicks) << c.gesture;
        // A frame passes after the release so that the next gesture starts fresh.
        Step();
    }
}

TEST_F(ButtonTest, ACancelledTouchDoesNotClick) {
    Down(centre);
    engine.input().QueueTouchCancel(0);
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsPressed());
}

// The panel is created after the button, which makes it a later sibling: drawn on top and first to
// be hit. Once inactive, it no longer blocks the tap.
TEST_F(ButtonTest, APanelOverTheButtonTakesTheTap) {
    Object& panel = CreateUiObject(canvas, "shopPanel", {0, 0}, {1080, 1920});
    AddImage(panel, "ui/panel_frame", {1080, 1920});
    Tap(object);
    EXPECT_EQ(clicks, 0);

    panel.SetActive(false);
    Tap(object);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ANonInteractableButtonTakesTheTapButDoesNotClick) {
    // A second button underneath must not get the tap either.
    int belowClicks = 0;
    Object& below = CreateUiObject(canvas, "below", {0, 0}, {300, 150});
    AddImage(below, "ui/button", {300, 150});
    AddButton(below, [&] { ++belowClicks; });
    // It was created last and would lie on top, so it is moved to the front of the sibling order
    // to be drawn first, underneath.
    below.SetAsFirstSibling();

    button->interactable = false;
    Tap(object);
    button->interactable = true;
    CanvasGroup& group = AddCanvasGroup(object);
    group.interactable = false;
    Tap(object);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(belowClicks, 0);
    // The button's own flag is true again here, so the disabled tint comes from the group alone.
    EXPECT_EQ(object.GetComponent<Image>()->StateTint(), button->disabledColor);

    group.interactable = true;
    Tap(object);
    EXPECT_EQ(clicks, 1);
}

// The click has to survive its button being destroyed halfway: the third listener still runs, and
// the event system's hook can still read the button's name.
TEST_F(ButtonTest, ListenersRunInOrderEvenWhenOneDestroysTheButton) {
    std::vector<std::string> calls;
    // Drops the fixture's counting listener, leaving only the three under test.
    button->onClick.clear();
    button->AddListener([&] { calls.push_back("first"); });
    button->AddListener([&] {
        calls.push_back("second");
        engine.Destroy(object);
    });
    button->AddListener([&] { calls.push_back("third"); });
    std::vector<std::string> hooked;
    EventSystem::Current(engine)->onButtonClick = [&](Button& b) { hooked.push_back(b.object().name()); };
    Tap(centre);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(hooked, std::vector<std::string>{"playButton"});
}

TEST_F(ButtonTest, APressHoldsTheSelectionUntilTheFrameAfterItsRelease) {
    Input& input = engine.input();
    Down(centre);
    EXPECT_TRUE(input.UiHoldsSelection());
    MoveTo(outside);  // still held, though not over it
    EXPECT_TRUE(input.UiHoldsSelection());
    Up(outside);
    EXPECT_TRUE(input.UiHoldsSelection());  // the game's step in this frame sees the button's touch
    Step();
    EXPECT_FALSE(input.UiHoldsSelection());

    // A press that starts off the button does not take the selection.
    Down(outside);
    EXPECT_FALSE(input.UiHoldsSelection());
}

TEST_F(ButtonTest, APressedButtonIsTintedAndDrawnSmallerUntilReleased) {
    Down(centre);
    Step(10);
    EXPECT_EQ(object.GetComponent<Image>()->StateTint(), button->pressedColor);
    // The pressed button is drawn at 0.94 of its size: 300 x 0.94 = 282 and 150 x 0.94 = 141.
    EXPECT_NE(render.Find("sprite ui/button 540,960 282x141"), -1);
    EXPECT_EQ(object.localScale, Vec3::One());  // the feel never writes the transform

    // Leaving the button restores its look while the finger is still down.
    MoveTo(outside);
    Step(10);
    EXPECT_EQ(object.GetComponent<Image>()->StateTint(), Color::White());
    EXPECT_NE(render.Find("sprite ui/button 540,960 300x150"), -1);
    Up(outside);
}

TEST_F(ButtonTest, DraggingAScrollViewPastTheThresholdIsNotAClick) {
    // The button inside a scroll view's content.
    Object& viewport = CreateUiObject(canvas, "viewport", {0, 0}, {1080, 1000});
    AddImage(viewport, "", {1080, 1000}, Color::Clear());
    ScrollView& scroll = viewport.AddComponent<ScrollView>();
    Object& content = CreateUiObject(viewport, "content", {0, 0}, {1080, 3000});
    scroll.content = &content;
    object.SetParent(&content);

    // A small wobble stays a tap.
    Down(centre);
    // 15 units is under the drag threshold, so the content stays put and the release still clicks.
    MoveTo(centre + Vec2{0, 15});
    Up(centre + Vec2{0, 15});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(content.localPosition.y, 0);

    // A drag moves the content with the finger, from where the drag began.
    Down(centre);
    MoveTo(centre + Vec2{0, 30});
    MoveTo(centre + Vec2{0, 130});
    // The move to 30 passes the threshold and becomes the drag's origin, so the content travels
    // 130 - 30 = 100, not 130.
    EXPECT_FLOAT_EQ(content.localPosition.y, 100);
    EXPECT_FALSE(button->IsPressed());
    // The button rose 100 with the content, so the finger, 30 above its centre, is still over it.
    // The drag is what prevents the click; the count of 1 is from the wobble.
    Up(centre + Vec2{0, 130});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace qb::test
