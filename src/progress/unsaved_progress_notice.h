#pragma once
// UnsavedProgressNotice: a small line at the top of every screen while the preference store
// cannot save ("Progress is not being saved: the disk is full"). It sits on the long-lived
// holder; the first copy makes its own canvas, kept across scenes and drawn above the scenes'
// own, and follows the store every frame, so the line appears when the disk fills during play
// and goes once the store has saved again. Later copies remove themselves.

#include <string>

#include "platform/core/instance.h"
#include "platform/core/ref.h"

namespace qb {

class Object;
class Text;

class UnsavedProgressNotice : public Component {
public:
    static constexpr int kSortOrder = 900;  // above the scenes, below nothing of ours
    static constexpr const char* kPlateName = "unsavedProgressNotice";

    static UnsavedProgressNotice* instance() { return slot_.Peek(); }
    // What the line says now; empty while it is hidden.
    const std::string& Shown() const { return shown_; }

protected:
    void OnCreate() override;
    void Update() override;

private:
    void Show(const std::string& reason);

    static InstanceSlot<UnsavedProgressNotice> slot_;
    Ref<Object> plate_;
    Ref<Text> label_;
    std::string shown_;
};

}  // namespace qb
