#pragma once
// TimerProgress: the rush timer's bar.
//
// `barFill` draws the bar through its fill amount (values above 1 show a full bar). When the
// bar is enabled it stands at 8, or at the integer stored under "remaining_time_rush" when
// that key exists (nothing writes that key; a stored value only changes where the bar starts).
//
// UpdateProgress(amount) stops the running fill and starts a new one: `currentamount` takes
// the target at once and the fill moves there from the previous amount over 0.1 s, one step a
// frame. The board calls it every frame with timeLeft / 8, so the bar trails the clock by
// about a frame. Each step looks at the fill: at 0.5 or less (4 seconds) the bar takes its
// warning look and the tick starts; above, it goes back to its normal look and the tick stops.
// A frozen bar keeps its frozen look either way, and a freeze does not stop a tick already
// playing; StopTick() does (the board calls it when it unfreezes, pauses or ends a game).
//
// The three looks are pictures; `audio` is the bar's own source, whose clip and looping the
// scene sets. The fill image and the looks are handed to the constructor, because the bar
// fills itself when it is enabled, which happens as soon as it is added.

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace qb {

class AudioSource;
class Image;

class TimerProgress : public Component {
public:
    struct Looks {
        std::string defaultBarImage, frozenBarImage, warningBarImage;
    };

    TimerProgress(Ref<Image> fill, Looks looks, Color barColor = Color::White())
        : barFill(fill),
          defaultBarImage(std::move(looks.defaultBarImage)),
          frozenBarImage(std::move(looks.frozenBarImage)),
          warningBarImage(std::move(looks.warningBarImage)),
          color(barColor) {}

    Ref<Image> barFill;
    std::string defaultBarImage, frozenBarImage, warningBarImage;
    Color color;
    Ref<AudioSource> audio;
    float currentamount = 8;
    RoutineHandle routine;

    static constexpr float kFillSeconds = 0.1f;
    static constexpr float kWarningFill = 0.5f;
    static constexpr float kFullAmount = 8;

    void UpdateProgress(float amount);
    void SetWarningImage();
    void SetDefaultImage();
    void SetFreezeImage();
    void StopTick();
    void InitColor();

    // For tests and the screenshots: the look shown now and whether the tick plays.
    const std::string& shownImage() const;
    bool ticking() const;

protected:
    void OnEnable() override;
    void Start() override;

private:
    Routine FillRoutine(float target, float duration);
    void Show(const std::string& look);
    bool Showing(const std::string& look) const;
};

}  // namespace qb
