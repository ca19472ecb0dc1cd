#pragma once
// Of some interface objects, the one shown on top: the last one drawn among those shown
// (canvases by sort order, then the tree, a child over its parent, later siblings over earlier
// ones, as hit testing orders them). Null when none is shown.

#include <span>

namespace qb {

class Engine;
class Object;

Object* TopmostShown(const Engine& engine, std::span<Object* const> candidates);

}  // namespace qb
