/*
 * Runs the home screen: the start-up counters, the coin label, scene changes, panels and outgoing
 * links. Update compares the coin label with the balance and starts one count-up at a time, with
 * CurrentlyIncreasingCoins as the guard. The label's own text is where the count begins, so code
 * that writes to it also moves that starting point. Buttons switch panels through Show, which
 * accepts a panel the scene lacks, and Back picks one close action from the registered and
 * built-in ones.
 */
#include "shell/home_screen_button.h"

#include <charconv>

#include "platform/core/log.h"
#include "platform/core/quit_request.h"
#include "platform/services/local/service_settings.h"
#include "platform/services/services.h"
#include "platform/ui/animator.h"
#include "platform/ui/text.h"
#include "progress/coin_manager.h"
#include "progress/constants.h"
#include "progress/prefs.h"
#include "progress/scene_names.h"
#include "shell/link_escape.h"
#include "shell/topmost_shown.h"

namespace qb {

InstanceSlot<HomeScreenButton> HomeScreenButton::slot_;

namespace {

void LogLogin() {
    Analytics& analytics = Services::GetAnalytics();
    analytics.LogEvent(analytics.LoginEventName());
}

// The number a label shows; 0 when it shows none.
int ShownNumber(const std::string& text) {
    // Reading stops at the first character that is not part of the number, so "120" gives 120 and
    // "12a" gives 12. When there is no number, or it does not fit an int, from_chars leaves the 0
    // in place.
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

void HomeScreenButton::OnCreate() {
    // Each home screen puts itself in the slot as it is created, with no test for an earlier
    // instance.
    slot_.Set(this);
    LogLogin();
}

void HomeScreenButton::Start() {
    PreferenceStore& prefs = Prefs();
    const std::string_view openKey = Constants::PREFS_GAME_OPEN_COUNT;
    // GameReviewManager reads and raises this same key in its own Start, so the value is not a
    // count of home screen showings alone.
    prefs.SetInt(openKey, prefs.HasKey(openKey) ? prefs.GetInt(openKey) + 1 : 1);
    LogLogin();
    Services::GetAnalytics().LogEvent("game_open_count_" + std::to_string(prefs.GetInt(openKey)));

    if (Text* stars = totalStarText.get())
        stars->text = std::to_string(prefs.GetInt(Constants::PREFS_TOTAL_STAR_COUNT, 0));
    // Written directly, so the first Update finds the label equal to the balance and no count-up
    // runs on entry.
    UpdateCoinText();

    if (Services::GetRewardedVideo().IsRewardedVideoAvailable())
        ShowDailyRewards();
}

void HomeScreenButton::Update() {
    Text* label = coinCountText.get();
    if (label == nullptr || CurrentlyIncreasingCoins)
        return;
    const int balance = Balance();
    // The comparison is between texts, so a label holding anything but the plain number also
    // starts a count-up, from whatever ShownNumber reads in it.
    if (label->text == std::to_string(balance))
        return;
    // Raised before the routine starts; otherwise the next frame would start a second count-up
    // over the first.
    CurrentlyIncreasingCoins = true;
    const int start = ShownNumber(label->text);
    StartRoutine(IncreaseCoins(start, balance - start, kCountUpSeconds));
}

Routine HomeScreenButton::IncreaseCoins(int start, int coins, float duration) {
    const int target = start + coins;
    float elapsed = 0;
    while (elapsed < duration) {
        if (Text* label = coinCountText.get()) {
            const float t = elapsed / duration;
            // The difference may be negative, and the label then counts down: from 500 to a
            // balance of 400, t = 0.5 shows 450. The cast drops the fraction.
            label->text = std::to_string(
                static_cast<int>(static_cast<float>(start) + static_cast<float>(target - start) * t));
        }
        elapsed += engine().time().deltaTime;
        co_await NextFrame();
    }
    // The balance was stored by whoever changed it; the label catches up with it as it is now.
    UpdateCoinText();
    CurrentlyIncreasingCoins = false;
}

int HomeScreenButton::Balance() {
    // The coin manager's figure comes first; the stored balance is used only when there is no
    // manager.
    if (const CoinManager* coins = CoinManager::instance())
        return coins->Coins();
    return Prefs().GetInt(Constants::PREFS_REMAINING_COINS);
}

void HomeScreenButton::UpdateCoinText() {
    if (Text* label = coinCountText.get())
        label->text = std::to_string(Balance());
}

void HomeScreenButton::ShowDailyRewards() {
    if (DailyRewardsObject.get() == nullptr) {
        Log::Info("Rewarded video available on the home screen: no daily-reward panel to open yet");
        return;
    }
    Services::GetAnalytics().LogEvent("daily_reward_shown");
    Show(DailyRewardsObject, true);
}

void HomeScreenButton::PlayButton() {
    Services::GetAnalytics().LogEvent("play_clicked");
    ChangeScene(std::string(scene_names::kGame));
}

void HomeScreenButton::RushButton() {
    Services::GetAnalytics().LogEvent("rush_clicked");
    ChangeScene(std::string(scene_names::kRushMode));
}

void HomeScreenButton::loadLevelScene() {
    engine().LoadScene(std::string(scene_names::kLevelMapBeach));
}

void HomeScreenButton::ChangeScene(const std::string& sceneName) {
    StartRoutine(ChangeSceneAfterFade(sceneName));
}

// The name is taken by value because the routine outlives the caller's string: PlayButton passes a
// temporary that is gone long before the wait ends.
Routine HomeScreenButton::ChangeSceneAfterFade(std::string sceneName) {
    // Without an animator the wait still runs, so the scene loads after the same delay.
    if (Animator* fade = classicMusicAnim.get())
        fade->SetTrigger("FadeOut");
    co_await Wait(waitTime);
    engine().LoadScene(sceneName);
}

bool HomeScreenButton::IsOpen(const Ref<Object>& panel) {
    const Object* shown = panel.get();
    return shown != nullptr && shown->activeSelf();
}

void HomeScreenButton::Show(const Ref<Object>& panel, bool shown) {
    if (Object* object = panel.get())
        object->SetActive(shown);
}

void HomeScreenButton::menuButton() {
    Show(menuPanel, true);
}

void HomeScreenButton::closeButton() {
    Show(menuPanel, false);
    Show(homeScreenPanel, true);
}

void HomeScreenButton::shopButton() {
    Show(menuPanel, false);
    Show(shopPanel, true);
}

// The menu stays closed after the shop, whereas CloseLanguagePanel brings it back.
void HomeScreenButton::shopCloseButton() {
    Show(shopPanel, false);
}

void HomeScreenButton::showThemePanel() {
    Show(themePanel, true);
}

void HomeScreenButton::ShowLanguage() {
    Show(menuPanel, false);
    Show(LanguagePanel, true);
}

void HomeScreenButton::CloseLanguagePanel() {
    Show(LanguagePanel, false);
    Show(menuPanel, true);
}

void HomeScreenButton::CloseOnBack(Ref<Object> panel, std::function<void()> close) {
    backCloses_.push_back({std::move(panel), std::move(close)});
}

void HomeScreenButton::Back() {
    // What the scene registered first, then each panel's own close; the topmost shown panel
    // goes. A panel shown on top of another (the offer over the menu) goes before it.
    std::vector<BackClose> closes = backCloses_;
    const auto hide = [](Ref<Object> panel) { return [panel] { Show(panel, false); }; };
    closes.push_back({quitPanel, [this] { StayInGame(); }});
    closes.push_back({LanguagePanel, [this] { CloseLanguagePanel(); }});
    closes.push_back({shopPanel, [this] { shopCloseButton(); }});
    closes.push_back({menuPanel, [this] { closeButton(); }});
    closes.push_back({themePanel, hide(themePanel)});
    closes.push_back({DailyRewardsObject, hide(DailyRewardsObject)});
    std::vector<Object*> panels;
    for (const BackClose& entry : closes) {
        // Panels the scene lacks are left out, so TopmostShown receives no null pointers.
        if (Object* panel = entry.panel.get())
            panels.push_back(panel);
    }
    Object* topmost = TopmostShown(engine(), panels);
    if (topmost == nullptr) {
        Show(quitPanel, true);
        return;
    }
    // The first entry for the panel wins and ends the search, so a close registered through
    // CloseOnBack replaces the built-in one for the same panel. The loop walks the local copy, so
    // a close that registers another entry does not disturb it.
    for (const BackClose& entry : closes) {
        if (entry.panel.get() == topmost) {
            entry.close();
            return;
        }
    }
}

void HomeScreenButton::QuitGame() {
    Show(quitPanel, false);
    if (QuitRequest* quit = engine().Get<QuitRequest>()) {
        quit->requested = true;
    } else {
        Log::Info("Quit asked: this run ends only on its own");
    }
}

void HomeScreenButton::StayInGame() {
    Show(quitPanel, false);
}

std::string HomeScreenButton::MyEscapeURL(std::string_view text) {
    return EscapeForLink(text);
}

std::string HomeScreenButton::FeedbackLink(std::string_view address) {
    // Both texts are escaped because a character such as & would end the field early; the address
    // goes in as it stands.
    return "mailto:" + std::string(address) + "?subject=" + MyEscapeURL(kFeedbackSubject) +
           "&body=" + MyEscapeURL("");
}

void HomeScreenButton::OpenLink(const std::string& link, std::string_view what, std::string_view setting) {
    if (link.empty()) {
        Log::Warning(std::string(what) + ": no \"" + std::string(setting) +
                     "\" in the settings file, nothing opened");
        return;
    }
    Services::GetLinkOpener().Open(link);
}

namespace {
// The result is a reference, so the fallback is static: an ordinary local would be gone before the
// caller reads it.
const ServiceSettings& Settings(const Engine& engine) {
    static const ServiceSettings kNone;
    const ServiceSettings* settings = engine.Get<ServiceSettings>();
    return settings != nullptr ? *settings : kNone;
}
}  // namespace

void HomeScreenButton::RateApp() {
    OpenLink(Settings(engine()).storePageUrl, "Rate the game", "storePageUrl");
}

void HomeScreenButton::PrivacyPolicy() {
    OpenLink(Settings(engine()).privacyPageUrl, "Privacy page", "privacyPageUrl");
}

void HomeScreenButton::FeedBack() {
    const std::string& address = Settings(engine()).feedbackMailAddress;
    // An empty address must stay an empty link. FeedbackLink would turn it into
    // "mailto:?subject=..." and OpenLink's test for an empty link would let that through.
    OpenLink(address.empty() ? std::string() : FeedbackLink(address), "Feedback mail", "feedbackMailAddress");
}

}  // namespace qb
