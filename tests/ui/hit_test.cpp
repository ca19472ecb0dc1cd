#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/raycast.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace qb::test {
namespace {

// Two overlapping 200 x 200 squares at the canvas centre, "below" then "above", each with a
// child "label" text; and a third, "aside", to the right.
class HitTest : public UiTest {
protected:
    HitTest() : canvas(CreateCanvas(engine)) {
        below = &Square("below", {0, 0});
        above = &Square("above", {50, 0});
        aside = &Square("aside", {400, 0});
    }
    Object& Square(const char* name, Vec2 at) {
        Object& square = CreateUiObject(canvas, name, at, {200, 200});
        AddImage(square, name, {200, 200});
        AddText(CreateUiObject(square, "label", {0, 0}, {200, 200}), name, 40);
        return square;
    }
    std::string HitAt(Vec2 canvasPoint) const {
        const UiHit hit = RaycastUi(engine, canvasPoint);
        return hit ? hit.object->name() : "nothing";
    }

    Object& canvas;
    Object* below = nullptr;
    Object* above = nullptr;
    Object* aside = nullptr;
};

TEST_F(HitTest, TheTopmostTargetWinsAndLabelsLetTouchesThrough) {
    EXPECT_EQ(HitAt({470, 960}), "below");  // only below covers it
    EXPECT_EQ(HitAt({600, 960}), "above");  // both do: the later sibling is on top
    EXPECT_EQ(HitAt({940, 960}), "aside");  // the label over it is not a target
    EXPECT_EQ(HitAt({100, 100}), "nothing");

    // A child is over its parent, and a canvas with a higher order over the others.
    AddImage(CreateUiObject(*below, "badge", {-60, 0}, {40, 40}), "badge", {40, 40});
    EXPECT_EQ(HitAt({480, 960}), "badge");
    Object& overlay = CreateCanvas(engine, "Overlay", 5);
    AddImage(CreateUiObject(overlay, "veil", {0, 0}, {1080, 1920}), "veil", {1080, 1920});
    overlay.SetAsFirstSibling();  // root order does not matter, the sort order does
    EXPECT_EQ(HitAt({600, 960}), "veil");
}

TEST_F(HitTest, WhatIsHiddenFromHitTestingLetsTheTouchReachWhatLiesBelow) {
    const struct {
        const char* what;
        std::function<void(Object&)> hide;
    } cases[] = {
        {"inactive", [](Object& o) { o.SetActive(false); }},
        {"graphic disabled", [](Object& o) { o.GetComponent<Image>()->SetEnabled(false); }},
        {"not a target", [](Object& o) { o.GetComponent<Image>()->raycastTarget = false; }},
        {"group lets through", [](Object& o) { AddCanvasGroup(o).blocksRaycasts = false; }},
        {"parent group lets through",
         [](Object& o) {
             Object& parent = CreateUiObject(*o.parent(), "holder", {0, 0}, {10, 10});
             AddCanvasGroup(parent).blocksRaycasts = false;
             o.SetParent(&parent);
         }},
    };
    for (const auto& c : cases) {
        Object& cover = CreateUiObject(canvas, "cover", {0, 0}, {1080, 1920});
        AddImage(cover, "cover", {1080, 1920});
        EXPECT_EQ(HitAt({470, 960}), "cover") << c.what;
        c.hide(cover);
        EXPECT_EQ(HitAt({470, 960}), "below") << c.what;
        engine.Destroy(cover.parent() == &canvas ? cover : *cover.parent());
    }
}

TEST_F(HitTest, ATransparentOrNonInteractableElementStillTakesTheTouch) {
    Object& veil = CreateUiObject(canvas, "veil", {0, 0}, {1080, 1920});
    AddImage(veil, "", {1080, 1920}, Color::Clear());
    EXPECT_EQ(HitAt({470, 960}), "veil");
    CanvasGroup& group = AddCanvasGroup(veil, 0);
    group.interactable = false;
    EXPECT_EQ(HitAt({470, 960}), "veil");
}

TEST_F(HitTest, AViewportHidesItsContentOutsideIt) {
    Object& viewport = CreateUiObject(canvas, "viewport", {0, -600}, {400, 200});
    viewport.AddComponent<ScrollView>();
    AddImage(CreateUiObject(viewport, "inside", {0, 0}, {100, 100}), "inside", {100, 100});
    AddImage(CreateUiObject(viewport, "outside", {0, 300}, {100, 100}), "outside", {100, 100});
    EXPECT_EQ(HitAt({540, 360}), "inside");
    EXPECT_EQ(HitAt({540, 660}), "nothing");
}

TEST_F(HitTest, ThePointerOverTheInterfaceIsReportedThroughInput) {
    Down({470, 960});
    EXPECT_TRUE(engine.input().PointerOverUi());
    Up({470, 960});
    Down({100, 100});
    EXPECT_FALSE(engine.input().PointerOverUi());
    Up({100, 100});

    // Once the scene's event system is gone, nothing is reported.
    engine.Destroy(*engine.Find("EventSystem"));
    Down({470, 960});
    EXPECT_FALSE(engine.input().PointerOverUi());
}

}  // namespace
}  // namespace qb::test
