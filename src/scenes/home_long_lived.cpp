// The shell's long-lived objects and the helpers the shell's scenes share.
#include "effects/toast_manager.h"
#include "platform/core/engine.h"
#include "platform/services/local/overlay_layer.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/rounded_panel.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builders.h"
#include "platform/ui/ui_widgets.h"
#include "scenes/home_parts.h"
#include "scenes/home_texts.h"
#include "scenes/scene_look.h"
#include "services/game_services/game_services_manager.h"
#include "services/notifications/notification_manager_android.h"
#include "shell/bg_music.h"
#include "shell/languages.h"
#include "shell/localization_manager.h"
#include "shell/localized_text.h"
#include "shell/settings_menu.h"

namespace qb::home_scene {

namespace {

constexpr int kToastSortOrder = 900;  // over every scene's canvas, under the service overlays

// Only the first toast canvas becomes the working one. The component is added first, and the layer
// and toast builder are given to it only once it proves to be the registered instance.
void BuildToastLayer(Engine& engine) {
    Object& canvas = CreateCanvas(engine, "ToastCanvas", kToastSortOrder);
    Object& layer = CreateUiObject(canvas, "ToastLayer", {0, -520}, {1000, 200});
    ToastManager& toasts = canvas.AddComponent<ToastManager>();
    if (ToastManager::instance() != &toasts)
        return;  // the copy removed itself; the canvas goes with the scene
    toasts.ToastLayer = &layer;
    // The builder runs later, when a toast is wanted. It captures nothing and fetches the widgets
    // itself, so it holds no reference to this function's locals.
    toasts.ToastBlack = [](Object& parent) -> Object& {
        Object& toast = CreateUiObject(parent, "ToastBlack", {0, 0}, {900, 150});
        const Widgets ui = SceneWidgets();
        ui.Plate(toast, "plate", {0, 0}, {900, 150}, ui.palette().scrim.WithAlpha(0.85f), 75);
        // The caption starts empty. Its 840 by 120 box leaves 30 units free at each side of the
        // 900 by 150 plate and 15 above and below, and longer texts wrap inside it.
        Text& text = ui.Caption(toast, "Text", "", 52, {0, 0}, {840, 120}, ui.palette().onPlate);
        text.wrap = true;
        return toast;
    };
}

}  // namespace

// Each block checks its own instance, so a single missing manager is made again without touching
// the others.
void BuildShellManagers(Engine& engine) {
    if (LocalizationManager::instance() == nullptr) {
        LocalizationManager& manager =
            engine.CreateObject("LocalizationManager").AddComponent<LocalizationManager>();
        // Loading sits inside the check, so entering another scene does not read the table again.
        manager.LoadLocalizedText(RememberedLanguageFile());
    }
    if (ToastManager::instance() == nullptr)
        BuildToastLayer(engine);
    // The reminders: made with the first screen of a run (the splash), once.
    if (NotificationManagerAndroid::instance() == nullptr)
        engine.CreateObject("NotificationManagerAndroid").AddComponent<NotificationManagerAndroid>();
    // The player's sign-in and the cloud wrapper's start, once a run.
    if (GameServicesManager::instance() == nullptr) {
        // Both components share one object and one check: the cloud component is made only
        // together with GameServicesManager, whose instance stands for the pair.
        Object& services = engine.CreateObject("GameServicesManager");
        services.AddComponent<GameServicesManager>();
        services.AddComponent<CloudServicesManager>();
    }
}

void BuildSwitchRow(const Widgets& ui, Object& card, SettingsMenu& menu, const SwitchCaptions& captions,
                    float y, float size, float spacing) {
    // The menu gets both pictures of each switch, while the buttons below are first built with the
    // "on" ones.
    menu.musicEnabled = "ui/icon_music_on";
    menu.musicDisabled = "ui/icon_music_off";
    menu.soundEnabled = "ui/icon_sound_on";
    menu.soundDisabled = "ui/icon_sound_off";
    menu.vibrateEnabled = "ui/icon_vibrate";
    menu.vibrateDisabled = "ui/icon_vibrate_off";
    // Each row ties a button to the menu through member pointers: the method a press calls and the
    // field that receives its picture. The captions are references, so the table must not outlive
    // this call.
    const struct {
        const char* name;
        const char* icon;
        void (SettingsMenu::*toggle)();
        Ref<Image> SettingsMenu::*image;
        const UiText& caption;
    } kSwitches[] = {
        {"musicButton", "ui/icon_music_on", &SettingsMenu::ToggleMusic, &SettingsMenu::musicButton,
         captions.music},
        {"soundButton", "ui/icon_sound_on", &SettingsMenu::ToggleSound, &SettingsMenu::soundButton,
         captions.sound},
        {"vibrateButton", "ui/icon_vibrate", &SettingsMenu::ToggleVibrate, &SettingsMenu::vibrateButton,
         captions.vibration},
    };
    // Starting one step left centres exactly three buttons: a spacing of 230 gives -230, 0 and
    // 230. A fourth row would need another start.
    float x = -spacing;
    for (const auto& entry : kSwitches) {
        Object& button = ui.RoundButton(card, entry.name, entry.icon, {x, y}, size, ui.palette().plate,
                                        Call(menu, entry.toggle));
        // The menu keeps the inner picture, not the button. This relies on RoundButton naming that
        // child "icon", as the result is used without a null check.
        menu.*entry.image = button.FindChild("icon")->GetComponent<Image>();
        // The caption's centre lies 32 below the button's lower edge: a size of 160 gives -80 - 32
        // = -112.
        ui.Caption(button, "caption", entry.caption, 40, {0, -size * 0.5f - 32}, {220, 56},
                   ui.palette().onSurface);
        x += spacing;
    }
}

// Returns the object so that a scene can add to it, as the home scene does with the Animator that
// fades the volume.
Object& BuildMusicPlayer(Engine& engine, std::string clip, float volume) {
    Object& music = engine.CreateObject("BGMusic");
    AudioSource& player = music.AddComponent<AudioSource>();
    player.clip = std::move(clip);
    player.loop = true;
    player.playOnAwake = true;
    player.volume = volume;
    music.AddComponent<BGMusic>();
    return music;
}

namespace {

// The desktop services' overlays (rewarded video, rating prompt) look up their texts
// themselves each time they show, some labels switching between two keys.
bool OnServiceOverlay(const Object& object) {
    // Climbs to the topmost parent, so a label at any depth is judged by its root. An object
    // without a parent is its own root.
    const Object* root = &object;
    while (root->parent() != nullptr)
        root = root->parent();
    return root->GetComponent<OverlayTicker>() != nullptr;
}

}  // namespace

void LocalizeKeyedLabels(Engine& engine) {
    // Inactive labels are included because panels are built hidden and would otherwise miss their
    // translation.
    for (Text* label : engine.FindObjectsOfType<Text>(/*includeInactive=*/true)) {
        // Labels without a key keep their text, such as the language names. The LocalizedText
        // check makes a repeated call harmless for labels that outlive a scene.
        if (label->textKey.empty() || label->object().GetComponent<LocalizedText>() != nullptr ||
            OnServiceOverlay(label->object()))
            continue;
        label->object().AddComponent<LocalizedText>(label->textKey);
        // A translation a little longer than the English one is drawn a little smaller.
        label->shrinkToFit = true;
    }
}

}  // namespace qb::home_scene
