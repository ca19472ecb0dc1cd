#pragma once
// FreeThemeManager: now and then the home screen lends a background and a monster set the
// player does not own, for ten minutes, as read on the game's wall clock (ClockOf). It lives in the home
// screen, so the period is watched only there; the period itself survives restarts through
// "free_theme_enabled" and "free_theme_start" (instant_ticks.h).
//
//   1. Two seconds after the screen starts it reads both lists of available themes (missing
//      "free_theme_enabled" is written as 0).
//   2. With a period on, it watches it again from the stored start.
//   3. Otherwise it shows the offer when the daily-reward panel is not showing and there is
//      something to offer.
//   4. Accepting draws one theme from each non-empty list (a type with nothing to offer keeps
//      what it wears), writes them as the current themes, then the start, then the flag: a kill
//      between the two leaves no period rather than one with no start. Nothing becomes owned.
//   5. Each frame it tests the period: it has ended ten minutes after its start, when the
//      clock reads earlier than the start (set back), or when the start cannot be read. Then a
//      type goes back to the beach background / default monsters only while it still wears a
//      theme the player does not own (one bought and applied meanwhile stays), the flag
//      becomes 0 and the home background is repainted.

#include <chrono>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/wall_clock.h"

namespace qb {

class Object;

class FreeThemeManager : public Component {
public:
    static constexpr float kOfferDelaySeconds = 2;
    static constexpr std::chrono::minutes kPeriod{10};

    Ref<Object> DailyRewardUI;
    Ref<Object> FreeThemePanel;
    WallTime startTime;
    bool randomThemeActive = false;

    void UnlockRandomThemeForTenMinutes();
    void ClosePanel();
    // Whether the period that began at startTime is over at `now`.
    static bool PeriodOver(WallTime start, WallTime now);

protected:
    void Update() override;

private:
    void CheckOffer();
    void EndPeriod();

    float waited_ = 0;
    bool checked_ = false;
    bool startReadable_ = true;
    std::vector<std::string> backgrounds_;
    std::vector<std::string> monsters_;
};

}  // namespace qb
