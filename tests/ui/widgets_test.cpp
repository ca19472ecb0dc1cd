// The widget builders: what takes a touch and what lets it through to the game, in both the
// pictured and the drawn look; modal panels stop every touch; table texts keep their keys.
#include "platform/ui/ui_widgets.h"

#include "platform/core/input.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rounded_panel.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace qb::test {
namespace {

constexpr UiText kHello{"test.hello", "Hello"};

// Runs each test twice, with named pictures when the parameter is true and with an empty WidgetArt
// when false. WithParamInterface adds only the parameter, because UiTest already brings in the
// ::testing::Test base.
class WidgetsTest : public UiTest, public ::testing::WithParamInterface<bool> {
protected:
    WidgetsTest()
        : ui(kLightPalette,
             GetParam() ? WidgetArt{"ui/button", "ui/button_round", "ui/panel_frame"} : WidgetArt{}),
          canvas(CreateCanvas(engine)) {}

    // Reads the result while the finger is still down, then lifts it so the next probe starts
    // fresh. Over a button this is a full press, so a probe also counts as a click.
    bool OverUi(Vec2 at) {
        engine.input().QueueTouchDown(0, at);
        Step();
        const bool over = engine.input().PointerOverUi();
        engine.input().QueueTouchUp(0, at);
        Step();
        return over;
    }

    const Widgets ui;
    Object& canvas;
    int clicks = 0;
};

TEST_P(WidgetsTest, DecorationsLetTouchesThroughAndButtonsTakeThem) {
    ui.Picture(canvas, "picture", "ui/coin", {-300, 600}, {150, 150});
    ui.Caption(canvas, "caption", kHello, 60, {0, 600}, {300, 80}, ui.palette().onPlate, 5);
    ui.Plate(canvas, "plate", {300, 600}, {200, 120}, ui.palette().plate, 40, 6);
    ui.PillButton(canvas, "pill", kHello, {-200, 0}, {300, 120}, ui.palette().accent, [this] { ++clicks; });
    ui.RoundButton(canvas, "round", "ui/icon_home", {200, 0}, 150, ui.palette().informative,
                   [this] { ++clicks; });
    Step();
    // Screen y is up, from the bottom: the canvas centre is (540, 960).
    EXPECT_FALSE(OverUi({240, 1560}));
    EXPECT_FALSE(OverUi({540, 1560}));
    EXPECT_FALSE(OverUi({840, 1560}));
    EXPECT_TRUE(OverUi({340, 960}));
    EXPECT_TRUE(OverUi({740, 960}));
    // One click from each of the two button probes, and none from the decorations.
    EXPECT_EQ(clicks, 2);
}

TEST_P(WidgetsTest, AModalPanelIsHiddenAndThenStopsEveryTouch) {
    ui.PillButton(canvas, "under", "Under", {0, -600}, {300, 120}, ui.palette().positive,
                  [this] { ++clicks; });
    ModalParts modal = ui.ModalPanel(canvas, "modal", kHello, {700, 800});
    Step();
    EXPECT_FALSE(modal.panel.activeSelf());
    // The button at (0, -600) is at screen (540, 360). This tap proves it can be reached while the
    // panel is hidden, so the unchanged count later is the panel's doing.
    Tap({540, 360});
    EXPECT_EQ(clicks, 1);

    modal.panel.SetActive(true);
    Step();
    Tap({540, 360});  // outside the card, on the dim layer
    Tap({540, 960});  // on the card
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(modal.title.text, "Hello");
    // This also needs the card's ancestors to be active, so showing the panel alone must be enough
    // to show the card.
    EXPECT_TRUE(modal.card.activeInHierarchy());
}

TEST_P(WidgetsTest, TableTextsKeepTheirKeysAndPlainTextsHaveNone) {
    Object& pill = ui.PillButton(canvas, "pill", kHello, {0, 0}, {300, 120}, ui.palette().accent, {});
    // The text is looked up by its object name, so the pill's builder has to keep a child called
    // "caption".
    const Text* caption = pill.FindChild("caption")->GetComponent<Text>();
    EXPECT_EQ(caption->text, "Hello");
    EXPECT_EQ(caption->textKey, "test.hello");
    const Text& plain =
        ui.Caption(canvas, "count", std::to_string(12), 40, {0, 300}, {100, 50}, Color::White());
    EXPECT_EQ(plain.text, "12");
    EXPECT_TRUE(plain.textKey.empty());
}

// The suffixes must match the constructor's choice: true is the look with pictures.
INSTANTIATE_TEST_SUITE_P(PicturedAndDrawn, WidgetsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "Pictured" : "Drawn";
                         });

TEST(UiTextTest, EnglishOfFindsAKeyInItsTable) {
    static constexpr UiText table[] = {kHello, {"test.bye", "Goodbye"}};
    EXPECT_EQ(EnglishOf(table, "test.bye"), "Goodbye");
    // An unknown key gives an empty string.
    EXPECT_EQ(EnglishOf(table, "test.nothing"), "");
}

}  // namespace
}  // namespace qb::test
