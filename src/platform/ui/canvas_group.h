#pragma once
// A canvas group fades and gates a whole panel.
//
// `alpha` multiplies the opacity of every element in the subtree (nested groups multiply); a
// subtree whose opacity reaches 0 is not drawn. `interactable` false makes every button in the
// subtree ignore presses (it still stands in the way of touches). `blocksRaycasts` false makes
// the subtree invisible to hit testing, so touches reach what lies below. A disabled group
// has no effect.

#include "platform/core/component.h"

namespace qb {

class Object;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// False when a group on the object or an ancestor is not interactable.
bool GroupsAllowInteraction(const Object& object);

}  // namespace qb
