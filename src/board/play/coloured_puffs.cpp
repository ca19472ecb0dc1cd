/*
 * Wraps a puff template in a maker that places one copy under the given parent, and returns an
 * empty Ref when no copy could be made.
 */
#include "board/play/coloured_puffs.h"

#include "effects/poof_animation.h"
#include "platform/core/object.h"

namespace qb {

PlayGrid::PuffMaker ColouredPuffs(ObjectTemplate puffTemplate) {
    // The closure holds the template itself, so the maker stays usable after this function
    // returns.
    return [puffTemplate = std::move(puffTemplate)](Object& parent, int32_t value) -> Ref<Object> {
        Object* made = Instantiate(puffTemplate, parent);
        if (made == nullptr)
            return {};
        if (PoofAnimation* poof = made->GetComponent<PoofAnimation>())
            poof->SetColor(value);
        return made;
    };
}

}  // namespace qb
