#pragma once
// HomeScreenButton: the home screen's controller, on the object "ScriptManager". Every home
// button calls one of its operations.
//
// When it is created it logs the analytics login event. When it starts:
//   1. "game_open_count" becomes its value + 1 (1 when absent): every showing of the home
//      screen counts, returns from other scenes included;
//   2. it logs the login event again, then "game_open_count_N" with the stored count;
//   3. the star label shows "total_star_count" (0 when absent), the coin label the balance;
//   4. when a rewarded video is ready it shows the daily reward (ShowDailyRewards).
//
// The coin label counts: each frame, when the label differs from the balance and no
// count-up runs, it counts from the number it shows to the balance over one second
// (IncreaseCoins), then shows the balance as it is at that moment. The count-up moves only
// the label: the balance is stored by whoever changed it, and a purchase or a reward that
// lands during the count-up stands.
//
// Scene changes: PlayButton and RushButton log their event and change scene with the music
// fading (ChangeScene: the trigger "FadeOut" on `classicMusicAnim`, `waitTime` seconds, then
// the load); loadLevelScene loads the first map at once.
//
// Panels: menu, shop, theme, language, and the quit question that Escape raises (Back). A
// panel the scene does not have (null) is simply not shown; the scene hides its button.
// Escape closes the panel shown on top, whichever it is, the way its close button does: the
// panels above, the daily-reward calendar, and whatever the scene adds with CloseOnBack (the
// free-theme offer) or closes its own way (the theme panel). Only with no panel shown does it
// ask whether to quit.
//
// Links: RateApp, PrivacyPolicy and FeedBack open the store page, the privacy page and a
// feedback mail to the addresses of the settings file (ServiceSettings). A missing address
// writes one log line naming the setting, never a value, and opens nothing. The mail is
// "mailto:" + address + "?subject=" + escaped subject + "&body=" + escaped (empty) body; the
// escaping is link_escape.h's.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/instance.h"

namespace qb {

class Animator;
class Text;

class HomeScreenButton : public Component {
public:
    static HomeScreenButton* instance() { return slot_.Get(); }
    static constexpr std::string_view kFeedbackSubject = "[QUIBBLOX] FeedBack";
    static constexpr float kCountUpSeconds = 1;

    Ref<Object> homeScreenPanel;
    Ref<Object> menuPanel;
    Ref<Object> shopPanel;
    Ref<Object> themePanel;
    Ref<Object> LanguagePanel;
    Ref<Object> quitPanel;
    Ref<Text> coinCountText;
    Ref<Text> totalStarText;
    Ref<Object> DailyRewardsObject;
    Ref<Animator> classicMusicAnim;
    float waitTime = 1;
    bool CurrentlyIncreasingCoins = false;

    void PlayButton();
    void RushButton();
    void loadLevelScene();
    void menuButton();
    void closeButton();
    void shopButton();
    void shopCloseButton();
    void showThemePanel();
    void ShowLanguage();
    void CloseLanguagePanel();
    void UpdateCoinText();
    void RateApp();
    void PrivacyPolicy();
    void FeedBack();

    void ShowDailyRewards();
    void ChangeScene(const std::string& sceneName);
    static std::string MyEscapeURL(std::string_view text);
    // The feedback mail link to an address.
    static std::string FeedbackLink(std::string_view address);

    // Escape: closes the panel shown on top, else asks whether to quit. QuitGame ends the
    // program (where it can be ended); StayInGame closes the question.
    void Back();
    // Escape closes `panel` with `close` (instead of hiding it, for the panels above).
    void CloseOnBack(Ref<Object> panel, std::function<void()> close);
    void QuitGame();
    void StayInGame();

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    Routine IncreaseCoins(int start, int coins, float duration);
    Routine ChangeSceneAfterFade(std::string sceneName);
    static int Balance();
    static bool IsOpen(const Ref<Object>& panel);
    static void Show(const Ref<Object>& panel, bool shown);
    // Opens the link, or writes which setting is missing.
    static void OpenLink(const std::string& link, std::string_view what, std::string_view setting);

    struct BackClose {
        Ref<Object> panel;
        std::function<void()> close;
    };
    std::vector<BackClose> backCloses_;

    static InstanceSlot<HomeScreenButton> slot_;
};

}  // namespace qb
