/*
 * Lends themes for a limited time, driven by Update. After a short wait CheckOffer either resumes
 * a stored period or shows the panel; UnlockRandomThemeForTenMinutes starts a period from the
 * lists CheckOffer gathered, and EndPeriod takes it back. Before CheckOffer has run both lists are
 * empty, and accepting would only close the panel. The members hold the running period, and the
 * preferences carry it over a restart.
 */
#include "themes/free_theme_manager.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "progress/constants.h"
#include "progress/prefs.h"
#include "themes/instant_ticks.h"
#include "themes/theme_applier_home.h"
#include "themes/theme_catalogue.h"
#include "themes/theme_manager.h"

namespace qb {

namespace {

// An unset reference counts as not showing, so a scene without the daily-reward panel can still
// make the offer.
bool Showing(const Ref<Object>& panel) {
    const Object* o = panel.get();
    return o != nullptr && o->activeInHierarchy();
}

// The current theme of one type goes back to its default only while it is not owned: the
// free theme is worn without being owned, a theme bought meanwhile is.
void ResetIfStillFree(PreferenceStore& prefs, std::string_view currentKey, std::string_view fallback) {
    // The stored text is itself a key: the worn theme's name is where its ownership status is
    // kept, hence the second lookup.
    const std::string worn = prefs.GetText(currentKey);
    if (prefs.GetInt(worn) != themes::kStatusOwned)
        prefs.SetText(currentKey, fallback);
}

}  // namespace

bool FreeThemeManager::PeriodOver(WallTime start, WallTime now) {
    // Exactly ten minutes is already over: from a start at 12:00:00, 12:09:59 is still inside and
    // 12:10:00 is not.
    return now < start || now - start >= kPeriod;
}

void FreeThemeManager::Update() {
    if (!checked_) {
        waited_ += engine().time().deltaTime;
        if (waited_ >= kOfferDelaySeconds) {
            checked_ = true;
            CheckOffer();
        }
    }
    // Comes after the check in the same frame, so a stored period that ran out while the game was
    // closed ends at once. An unreadable start is tested first, because startTime then holds only
    // a placeholder.
    if (randomThemeActive && (!startReadable_ || PeriodOver(startTime, ClockOf(&engine()).Now())))
        EndPeriod();
}

void FreeThemeManager::CheckOffer() {
    backgrounds_ = ThemeManager::GetAvailableThemes(false);
    monsters_ = ThemeManager::GetAvailableThemes(true);
    PreferenceStore& prefs = Prefs();
    if (!prefs.HasKey(Constants::PREFS_FREE_THEME_ENABLED))
        prefs.SetInt(Constants::PREFS_FREE_THEME_ENABLED, 0);
    if (prefs.GetInt(Constants::PREFS_FREE_THEME_ENABLED) != 0) {
        const auto start = DecodeInstantTicks(prefs.GetText(Constants::PREFS_FREE_THEME_START));
        startReadable_ = start.has_value();
        if (!startReadable_)
            Log::Warning("The free theme's start cannot be read; the free period ends");
        startTime = start.value_or(WallTime{});
        randomThemeActive = true;
        return;
    }
    if (!Showing(DailyRewardUI) && (!backgrounds_.empty() || !monsters_.empty())) {
        if (Object* panel = FreeThemePanel.get())
            panel->SetActive(true);
    }
}

void FreeThemeManager::UnlockRandomThemeForTenMinutes() {
    PreferenceStore& prefs = Prefs();
    Random& random = engine().random();
    const auto draw = [&](const std::vector<std::string>& keys, std::string_view currentKey) {
        // The empty test guards the index: with no keys there is no element to draw.
        if (!keys.empty())
            prefs.SetText(currentKey,
                          keys[static_cast<size_t>(random.Range(0, static_cast<int>(keys.size())))]);
    };
    const bool anything = !backgrounds_.empty() || !monsters_.empty();
    draw(backgrounds_, Constants::PREFS_CURRENT_THEME_BG);
    draw(monsters_, Constants::PREFS_CURRENT_THEME_MONSTER);
    // With both lists empty no period begins, and the panel still closes.
    if (anything) {
        startTime = ClockOf(&engine()).Now();
        startReadable_ = true;
        randomThemeActive = true;
        prefs.SetText(Constants::PREFS_FREE_THEME_START, EncodeInstantTicks(startTime));
        prefs.SetInt(Constants::PREFS_FREE_THEME_ENABLED, 1);
        ThemeApplierHome::RepaintHome(engine());
    }
    ClosePanel();
}

void FreeThemeManager::ClosePanel() {
    if (Object* panel = FreeThemePanel.get())
        panel->SetActive(false);
}

void FreeThemeManager::EndPeriod() {
    randomThemeActive = false;
    PreferenceStore& prefs = Prefs();
    ResetIfStillFree(prefs, Constants::PREFS_CURRENT_THEME_BG, Constants::PREFS_BEACH_THEME_BG);
    ResetIfStillFree(prefs, Constants::PREFS_CURRENT_THEME_MONSTER, Constants::PREFS_DEFAULT_THEME_MONSTERS);
    prefs.SetInt(Constants::PREFS_FREE_THEME_ENABLED, 0);
    // The repaint reads the current-theme keys from the store, so both resets must come before it.
    ThemeApplierHome::RepaintHome(engine());
}

}  // namespace qb
