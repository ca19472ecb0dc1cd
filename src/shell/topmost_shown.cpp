/*
 * Walks each canvas's tree in draw order and lets every later match overwrite the earlier one, so
 * the last match is the topmost.
 */
#include "shell/topmost_shown.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raycast.h"

namespace qb {
namespace {

// An object is tested before its children, so a matching child replaces its parent. An inactive or
// destroyed object ends its whole branch.
void Walk(Object& object, std::span<Object* const> candidates, Object*& topmost) {
    if (object.IsDestroyed() || !object.activeSelf())
        return;
    if (std::find(candidates.begin(), candidates.end(), &object) != candidates.end())
        topmost = &object;
    for (const auto& child : object.children())
        Walk(*child, candidates, topmost);
}

}  // namespace

Object* TopmostShown(const Engine& engine, std::span<Object* const> candidates) {
    Object* topmost = nullptr;
    for (Canvas* canvas : CanvasesInDrawOrder(engine))
        Walk(canvas->object(), candidates, topmost);
    return topmost;
}

}  // namespace qb
