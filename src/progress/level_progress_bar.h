#pragma once
// LevelProgressBar: the time bar of the "Game" scene.
//
// `bar_fill` is the image whose fill amount draws the bar (values above 1 show as full).
// When the bar is enabled it heads for 10, or for the integer stored under
// "remaining_time_rush" when that key exists, and shows it at once, so it normally shows full.
// UpdateProgress(amount) stops the running fill animation and starts a new one: it sets
// `currentamount` to the target at once and moves the fill from the previous `currentamount`
// to it over 0.1 s, one step per frame. The board calls it every frame with the fraction of
// time left, so the bar follows about one frame behind. InitColor() paints the fill in `color`.
//
// The fill image is handed to the constructor, because the bar fills itself when it is
// enabled, which happens as soon as it is added.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace qb {

class Image;

class LevelProgressBar : public Component {
public:
    explicit LevelProgressBar(Ref<Image> fill = {}, Color fillColor = Color::White())
        : bar_fill(fill), color(fillColor) {}

    Ref<Image> bar_fill;
    Color color;
    float currentamount = 0;
    RoutineHandle routine;

    static constexpr float kFillSeconds = 0.1f;

    void UpdateProgress(float amount);
    void InitColor();

protected:
    void OnEnable() override;

private:
    Routine FillTo(float target, float duration);
    void SetFill(float amount);
};

}  // namespace qb
