#pragma once
// Template objects: a function that builds an object subtree under a parent and returns its
// root. Copying a template calls it; scenes hand templates to the components that make tiles,
// coins, goal indicators, effects and toasts.
//
//   ObjectTemplate coin = [](Object& parent) -> Object& { ... return root; };
//   Object& copy = Instantiate(coin, container);

#include <functional>

#include "platform/core/object.h"

namespace qb {

using ObjectTemplate = std::function<Object&(Object& parent)>;

// A copy of the template under the parent; null when there is no template to copy.
inline Object* Instantiate(const ObjectTemplate& objectTemplate, Object& parent) {
    return objectTemplate ? &objectTemplate(parent) : nullptr;
}

}  // namespace qb
