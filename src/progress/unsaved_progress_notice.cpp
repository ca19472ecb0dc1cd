/*
 * Builds a plate with a text label on its own canvas, then polls the preference store's unsaved
 * reason each frame. Show turns that reason into a line, compares it with the last one shown and
 * touches the interface only when it differs. An empty reason gives an empty line, which hides the
 * plate.
 */
#include "progress/unsaved_progress_notice.h"

#include "platform/core/engine.h"
#include "platform/ui/rounded_panel.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builders.h"
#include "progress/prefs.h"

namespace qb {

InstanceSlot<UnsavedProgressNotice> UnsavedProgressNotice::slot_;

void UnsavedProgressNotice::OnCreate() {
    if (!RegisterSingleInstance(slot_, *this, DuplicateRemoval::Component))
        return;
    Object& canvas = CreateCanvas(engine(), "UnsavedProgressCanvas", kSortOrder);
    engine().KeepAcrossScenes(canvas);
    // In the strip above the scenes' top bar, so it covers none of their buttons.
    Object& plate = CreateUiObject(canvas, kPlateName, {0, 934}, {980, 48});
    AddRoundedPanel(plate, Color::Hex(0x140C2E, 0.8f), 24);
    Text& label = AddText(CreateUiObject(plate, "unsavedProgressText", {0, 0}, {940, 44}), "", 28);
    // Has to start hidden here: shown_ begins empty, so a first Show with no reason returns early
    // and never reaches its own SetActive.
    plate.SetActive(false);
    plate_ = Ref<Object>(&plate);
    label_ = Ref<Text>(&label);
    Show(Prefs().UnsavedReason());
}

void UnsavedProgressNotice::Update() {
    if (slot_.Peek() == this)
        Show(Prefs().UnsavedReason());
}

void UnsavedProgressNotice::Show(const std::string& reason) {
    const std::string line = reason.empty() ? std::string() : "Progress is not being saved: " + reason;
    if (line == shown_)
        return;
    shown_ = line;
    if (Text* label = label_.get())
        label->text = line;
    if (Object* plate = plate_.get())
        plate->SetActive(!line.empty());
}

}  // namespace qb
