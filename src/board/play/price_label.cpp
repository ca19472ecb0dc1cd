/*
 * Steps from the button to its first child and on to that child's second, checking the child count
 * before each index.
 */
#include "board/play/price_label.h"

#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace qb {

Text* PriceLabel(const Ref<Object>& button) {
    const Object* b = button.get();
    if (b == nullptr || b->ChildCount() < 1)
        return nullptr;
    const Object& holder = b->Child(0);
    if (holder.ChildCount() < 2)
        return nullptr;
    return holder.Child(1).GetComponent<Text>();
}

}  // namespace qb
