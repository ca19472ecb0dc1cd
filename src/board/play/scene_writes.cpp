/*
 * Each Ref is looked up at the moment of writing, so a destroyed object is passed over like an
 * empty field.
 */
#include "board/play/scene_writes.h"

#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace qb {

void SetText(const Ref<Text>& label, std::string text) {
    if (Text* t = label.get())
        t->text = std::move(text);
}

void SetActive(const Ref<Object>& object, bool active) {
    if (Object* o = object.get())
        o->SetActive(active);
}

}  // namespace qb
