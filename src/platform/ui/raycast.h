#pragma once
// Hit testing: which interface element is on top at a screen point.
//
// The candidates are the graphics with `raycastTarget` set, enabled, on active objects under
// an active canvas. The topmost is the one drawn last: canvases by sort order, then the tree
// (a child over its parent, later siblings over earlier ones). A canvas group with
// `blocksRaycasts` false hides its subtree from hit testing; a scroll view hides the parts of
// its content outside its viewport. Opacity plays no part: a transparent image still takes
// touches (that is how an invisible hit area is made).

#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace qb {

class Engine;
class Graphic;
class Canvas;

struct UiHit {
    Object* object = nullptr;
    Graphic* graphic = nullptr;
    explicit operator bool() const { return object != nullptr; }
};

UiHit RaycastUi(const Engine& engine, Vec2 screenPoint);
bool IsPointerOverUi(const Engine& engine, Vec2 screenPoint);

// The live, active canvases on root objects, in drawing order.
std::vector<Canvas*> CanvasesInDrawOrder(const Engine& engine);

// The first component of type T on the object or its nearest ancestor that has one: the
// element that handles a touch landing on `object`.
template <class T>
T* FindInParents(Object* object) {
    for (Object* o = object; o != nullptr; o = o->parent()) {
        if (T* found = o->GetComponent<T>())
            return found;
    }
    return nullptr;
}

}  // namespace qb
