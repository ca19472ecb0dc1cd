/*
 * Builds small scenes, steps a frame and checks the text lines that the recording render device
 * kept of what was drawn, in drawing order. Positions in those lines are rectangle centres in
 * canvas units on a 1080 x 1920 canvas, so an object in the middle appears at 540,960. The lines
 * belong to the last frame, so a changed object needs a step before it is checked. The letterbox
 * test calls the coordinate conversions directly instead.
 */
#include "platform/ui/camera.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/screen.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace qb::test {
namespace {

using DrawTest = UiTest;

// The sprite names in the order the last frame drew them.
std::vector<std::string> SpritesDrawn(const RecordingRenderDevice& render) {
    std::vector<std::string> names;
    for (const std::string& line : render.Lines()) {
        // Finding the prefix at position 0 means the line starts with it. The name then runs from
        // position 7 to the next space: "sprite icon 740,1010 80x40" gives "icon". A name with a
        // space in it would be cut short.
        if (line.rfind("sprite ", 0) == 0)
            names.push_back(line.substr(7, line.find(' ', 7) - 7));
    }
    return names;
}

TEST_F(DrawTest, CameraThenWorldThenCanvasesInSortOrderThenTheTree) {
    // The top canvas is made first: order comes from sortOrder, not creation.
    Object& top = CreateCanvas(engine, "Toasts", 10);
    AddImage(CreateUiObject(top, "toast", {0, 0}, {10, 10}), "toast", {10, 10});

    Object& canvas = CreateCanvas(engine);
    Object& a = CreateUiObject(canvas, "a", {0, 0}, {10, 10});
    AddImage(a, "a", {10, 10});
    // Children of a, made before its sibling b: the expected order a, a1, a2, b shows that a
    // parent is drawn first, then its whole subtree, then the next sibling.
    AddImage(CreateUiObject(a, "a1", {0, 0}, {10, 10}), "a1", {10, 10});
    AddImage(CreateUiObject(a, "a2", {0, 0}, {10, 10}), "a2", {10, 10});
    AddImage(CreateUiObject(canvas, "b", {0, 0}, {10, 10}), "b", {10, 10});

    CreateCamera(engine, Color::Hex(0x336699));
    // Created in the reverse of their sorting order, so the sky can come first only through
    // sortingOrder.
    CreateWorldSprite(engine, "cloud", "cloud", {1, 1}).sortingOrder = 1;
    CreateWorldSprite(engine, "sky", "sky", {1, 1}).sortingOrder = -1;
    Step();

    // Each colour byte is divided by 255: 0x33 is 51, giving 0.2, 0x66 gives 0.4 and 0x99 gives
    // 0.6.
    EXPECT_EQ(render.Lines().front(), "clear 0.2 0.4 0.6 1");
    EXPECT_EQ(SpritesDrawn(render),
              (std::vector<std::string>{"sky", "cloud", "a", "a1", "a2", "b", "toast"}));

    // Moving a sibling to the front draws it first.
    engine.Find("b")->SetAsFirstSibling();
    Step();
    EXPECT_EQ(SpritesDrawn(render),
              (std::vector<std::string>{"sky", "cloud", "b", "a", "a1", "a2", "toast"}));
}

TEST_F(DrawTest, InactiveDisabledAndTransparentSubtreesAreSkippedAndOpacityMultiplies) {
    Object& canvas = CreateCanvas(engine);
    Object& hidden = CreateUiObject(canvas, "hidden", {0, 0}, {10, 10});
    AddImage(hidden, "hidden", {10, 10});
    AddImage(CreateUiObject(hidden, "hiddenChild", {0, 0}, {10, 10}), "hiddenChild", {10, 10});
    hidden.SetActive(false);

    Object& faded = CreateUiObject(canvas, "faded", {0, 0}, {10, 10});
    // The group sits on the parent, which has no image of its own; its zero alpha must hide the
    // child.
    AddCanvasGroup(faded, 0);
    AddImage(CreateUiObject(faded, "fadedChild", {0, 0}, {10, 10}), "fadedChild", {10, 10});

    // Here only the image component is disabled, while its object stays active.
    AddImage(CreateUiObject(canvas, "off", {0, 0}, {10, 10}), "off", {10, 10}).SetEnabled(false);

    Object& half = CreateUiObject(canvas, "half", {0, 0}, {10, 10});
    AddCanvasGroup(half, 0.5f);
    Object& quarter = CreateUiObject(half, "quarter", {0, 0}, {10, 10});
    AddCanvasGroup(quarter, 0.5f);
    AddImage(quarter, "quarter", {10, 10}, Color{1, 0, 0, 0.8f});
    Step();

    EXPECT_EQ(SpritesDrawn(render), std::vector<std::string>{"quarter"});
    // Nested groups multiply with the image's own alpha: 0.5 x 0.5 x 0.8 = 0.2.
    EXPECT_NE(render.Find("tint 1,0,0,0.2"), -1);
}

TEST_F(DrawTest, RectanglesCarryTheWorldScaleAndCentreInCanvasUnits) {
    Object& canvas = CreateCanvas(engine);
    Object& panel = CreateUiObject(canvas, "panel", {0, 0}, {1080, 1920});
    AddImage(panel, "panel", {1080, 1920});
    Object& group = CreateUiObject(panel, "group", {100, 0}, {10, 10});
    group.localScale = {2, 2, 1};
    AddImage(CreateUiObject(group, "icon", {50, 25}, {40, 20}), "icon", {40, 20});
    AddText(CreateUiObject(group, "label", {0, 0}, {100, 50}), "Hi", 30);
    Step();

    EXPECT_NE(render.Find("sprite panel 540,960 1080x1920"), -1);
    // The group's scale of 2 doubles the icon's offset as well as its size: 540 + 100 + 2 x 50 =
    // 740 across, 960 + 2 x 25 = 1010 up, and 40 x 20 becomes 80 x 40.
    EXPECT_NE(render.Find("sprite icon 740,1010 80x40"), -1);
    // The label's font size scales along with its rectangle, from 30 to 60.
    EXPECT_NE(render.Find("text \"Hi\" 640,960 200x100 size 60"), -1);
}

TEST_F(DrawTest, ANegativeScaleMirrorsAnImageThroughANegativeSize) {
    Object& canvas = CreateCanvas(engine);
    Object& left = CreateUiObject(canvas, "left", {0, 0}, {40, 20});
    AddImage(left, "arrow", {40, 20});
    left.localScale.x = -1;
    Object& flipped = CreateUiObject(canvas, "flipped", {0, 0}, {10, 10});
    // The mirroring is on the parent here, so the child must inherit both the factor 2 and the
    // flipped y: 30 x 10 becomes 60 x -20.
    flipped.localScale = {2, -2, 1};
    AddImage(CreateUiObject(flipped, "down", {0, 0}, {30, 10}), "down", {30, 10});
    Object& upright = CreateUiObject(canvas, "upright", {0, 0}, {40, 20});
    AddImage(upright, "upright", {40, 20});
    Step();

    EXPECT_NE(render.Find("sprite arrow 540,960 -40x20"), -1);
    EXPECT_NE(render.Find("sprite down 540,960 60x-20"), -1);
    EXPECT_NE(render.Find("sprite upright 540,960 40x20"), -1);
}

TEST_F(DrawTest, ImageFillIsClampedAndAnEmptyFillDrawsNothing) {
    Object& canvas = CreateCanvas(engine);
    Image& bar = AddImage(CreateUiObject(canvas, "bar", {0, 0}, {100, 10}), "bar", {100, 10});
    // 8 is clamped to 1 and drawn as a plain image, with no fill in its line; -0.2 is clamped to 0
    // and, like 0 itself, not drawn.
    const struct {
        float amount;
        const char* expected;  // nullptr: not drawn
    } cases[] = {{0.5f, "fill horizontal 0.5"}, {8, "tint 1,1,1,1"}, {-0.2f, nullptr}, {0, nullptr}};
    for (const auto& c : cases) {
        bar.fillAmount = c.amount;
        Step();
        const int line = render.Find("sprite bar");
        if (c.expected == nullptr) {
            EXPECT_EQ(line, -1) << c.amount;
            continue;
        }
        ASSERT_NE(line, -1) << c.amount;
        EXPECT_NE(render.Lines()[static_cast<size_t>(line)].find(c.expected), std::string::npos) << c.amount;
        // The fill is recorded only when it is partial, so the word must appear exactly when the
        // amount is below 1.
        EXPECT_EQ(render.Lines()[static_cast<size_t>(line)].find("fill") != std::string::npos, c.amount < 1);
    }
}

TEST_F(DrawTest, ImagesThatKeepTheirAspectFitInsideTheirRectangle) {
    render.SetSpriteSize("wide", {200, 100});
    Object& canvas = CreateCanvas(engine);
    Image& image = AddImage(CreateUiObject(canvas, "image", {0, 0}, {300, 300}), "wide", {300, 300});
    image.preserveAspect = true;
    Step();
    // The width is the tighter limit, 300 / 200 = 1.5 against 300 / 100 = 3, so both sides scale
    // by 1.5.
    EXPECT_NE(render.Find("sprite wide 540,960 300x150"), -1);
}

TEST_F(DrawTest, AScrollViewClipsItsSubtree) {
    Object& canvas = CreateCanvas(engine);
    Object& viewport = CreateUiObject(canvas, "viewport", {0, 0}, {500, 500});
    ScrollView& scroll = viewport.AddComponent<ScrollView>();
    Object& content = CreateUiObject(viewport, "content", {0, 0}, {500, 2000});
    scroll.content = &content;
    AddImage(CreateUiObject(content, "item", {0, 0}, {10, 10}), "item", {10, 10});
    AddImage(CreateUiObject(canvas, "after", {0, 0}, {10, 10}), "after", {10, 10});
    Step();

    const int clip = render.Find("clip 540,960 500x500");
    const int item = render.Find("sprite item");
    const int unclip = render.Find("unclip");
    const int after = render.Find("sprite after");
    // Only clip needs the check against -1: if a later line were missing, its own -1 would break
    // the ascending order. The sibling after the viewport must come once the clip has ended.
    EXPECT_TRUE(clip != -1 && clip < item && item < unclip && unclip < after);
    EXPECT_EQ(render.clipDepth(), 0);
}

TEST_F(DrawTest, LetterboxedScreensMapUniformlyAndWorldObjectsGoThroughTheCamera) {
    Screen screen{{2160, 1920}};  // twice as wide as the canvas needs: bars left and right
    engine.Provide<Screen>(&screen);
    Object& canvas = CreateCanvas(engine);
    Object& corner = CreateUiObject(canvas, "corner", {-540, -960}, {10, 10});
    // The smaller ratio wins: 2160 / 1080 = 2 and 1920 / 1920 = 1, so the scale is 1 and each bar
    // is (2160 - 1080) / 2 = 540 wide. That puts the canvas corner at 540,0 on the screen.
    EXPECT_FLOAT_EQ(canvas.GetComponent<Canvas>()->Scale(), 1);
    EXPECT_EQ(ScreenPointOf(corner), Vec2(540, 0));
    EXPECT_EQ(ScreenToCanvas(engine, {540, 0}), Vec2(0, 0));

    // The engine holds a pointer to this screen, so the new size counts at once, without a step.
    screen.size = {540, 960};  // half size: half scale, no bars
    EXPECT_EQ(ScreenPointOf(canvas), Vec2(270, 480));
    EXPECT_EQ(ScreenToCanvas(engine, CanvasToScreen(engine, {123, 456})), Vec2(123, 456));

    // Orthographic size 5: ten world units span the canvas height, so one is 192 canvas units.
    Camera& camera = CreateCamera(engine, Color::Black(), 5);
    camera.object().localPosition = {1, 0, 0};
    Object& cloud = engine.CreateObject("cloud");
    cloud.localPosition = {2, 1, 0};
    // The point is one unit right of the camera and one above it, hence 192 canvas units each way
    // from the centre.
    EXPECT_EQ(camera.WorldToCanvas({2, 1}), Vec2(540 + 192, 960 + 192));
    // The cloud is at 732,1152 on the canvas, and the half scale of the screen halves both.
    EXPECT_EQ(ScreenPointOf(cloud), Vec2(366, 576));
    // The width follows the canvas shape: 10 x 1080 / 1920 = 5.625 world units.
    EXPECT_FLOAT_EQ(camera.ViewSize().x, 5.625f);
}

TEST_F(DrawTest, ALabelThatFitsItsTextKeepsAHorizontalRowInPlace) {
    Object& canvas = CreateCanvas(engine);
    Object& row = CreateUiObject(canvas, "row", {0, 0}, {1000, 100});
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.childAlignment = Alignment::MiddleCenter;
    layout.spacing = 10;
    CreateUiObject(row, "icon", {0, 0}, {100, 100});
    Object& label = CreateUiObject(row, "label", {0, 0}, {0, 100});
    Text& text = AddText(label, "1234", 50);  // the recorder measures 25 units a character
    text.fitWidthToText = true;
    Step();
    EXPECT_FLOAT_EQ(label.size.x, 100);
    // The row's content is 100 + 10 + 100 = 210 wide and centred, so it starts at -105 and the
    // icon's centre is at -55.
    EXPECT_FLOAT_EQ(engine.Find("icon")->localPosition.x, -55);

    text.text = "123456";
    // One step must both refit the label and lay out the row again. At 150 wide the content takes
    // 260 and starts at -130: the icon's centre is at -80 and the label's at -130 + 110 + 75 = 55.
    Step();
    EXPECT_FLOAT_EQ(label.size.x, 150);
    EXPECT_FLOAT_EQ(engine.Find("icon")->localPosition.x, -80);
    EXPECT_FLOAT_EQ(label.localPosition.x, 55);
}

TEST_F(DrawTest, ALabelThatShrinksToFitIsDrawnSmallerOnlyWhenItsTextIsTooWide) {
    Object& canvas = CreateCanvas(engine);
    Text& text = AddText(CreateUiObject(canvas, "count", {0, 0}, {100, 60}), "", 50);
    // The label is 100 wide. Four characters at 25 fit exactly and keep size 50; six need 150, so
    // 50 x 100 / 150 = 33.33; eight need 200, which halves the size. The space after a whole
    // number stops it matching a longer one.
    const struct {
        const char* text;
        bool shrink;
        bool wrap;
        const char* size;  // the recorder measures half the size a character
    } cases[] = {
        {"12", true, false, "size 50 "},
        {"1234", true, false, "size 50 "},
        {"123456", true, false, "size 33.33"},
        {"12345678", true, false, "size 25 "},
        {"123456", false, false, "size 50 "},
        {"123456", true, true, "size 50 "},  // wrapped text breaks into lines instead
    };
    for (const auto& c : cases) {
        text.text = c.text;
        text.shrinkToFit = c.shrink;
        text.wrap = c.wrap;
        Step();
        std::string drawn;
        for (const std::string& line : render.Lines()) {
            if (line.rfind("text ", 0) == 0)
                drawn = line;
        }
        EXPECT_NE(drawn.find(c.size), std::string::npos) << c.text << ": " << drawn;
    }
}

}  // namespace
}  // namespace qb::test
