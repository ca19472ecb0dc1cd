/*
 * Keeps the object tree, its derived transforms and the component hooks consistent as objects are
 * activated, moved and destroyed. Activation changes are computed over the whole parent chain and
 * pushed down through NotifyActivation, whose live_ flag keeps OnEnable and OnDisable paired.
 * Destruction takes two steps: MarkDestroyed runs the hooks and ends lifetimes, and
 * ReleaseDestroyed later frees the memory.
 */
#include "platform/core/object.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace qb {

Object::Object(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Object::~Object() = default;

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o != nullptr; o = o->parent_) {
        if (!o->active_ || o->IsDestroyed())
            return false;
    }
    return true;
}

void Object::SetActive(bool active) {
    if (active_ == active || IsDestroyed())
        return;
    // The effective state is compared before and after, because under an inactive parent flipping
    // the flag changes nothing and no hook may run.
    const bool wasActive = activeInHierarchy();
    active_ = active;
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive)
        NotifyActivation(nowActive);
}

void Object::NotifyActivation(bool nowActive) {
    for (auto& c : components_) {
        if (c->IsDestroyed() || !c->enabled_)
            continue;
        if (nowActive && !c->live_) {
            // Set before the hook, so a notification nested inside OnEnable does not enable the
            // component twice.
            c->live_ = true;
            c->OnEnable();
        } else if (!nowActive && c->live_) {
            c->live_ = false;
            c->OnDisable();
        }
    }
    for (auto& child : children_) {
        // A child switched off by its own flag was inactive before and stays so, hence its whole
        // subtree is skipped.
        if (child->active_ && !child->IsDestroyed())
            child->NotifyActivation(nowActive);
    }
}

Object& Object::CreateChild(std::string name) {
    auto child = std::make_unique<Object>(*engine_, std::move(name));
    child->parent_ = this;
    Object& ref = *child;
    children_.push_back(std::move(child));
    return ref;
}

void Object::SetParent(Object* parent, bool keepWorldPosition) {
    // Moving an object under itself or its own descendant would cut a loop loose from the tree, so
    // such a request is ignored.
    if (parent == parent_ || parent == this || (parent != nullptr && parent->IsDescendantOf(*this)))
        return;
    const Vec3 world = WorldPosition();
    const bool wasActive = activeInHierarchy();

    // The owning list is looked up while parent_ still names the old place. Ownership is then held
    // in self, so erasing the emptied slot does not free the object.
    std::vector<std::unique_ptr<Object>>& from = parent_ ? parent_->children_ : engine_->RootListOf(*this);
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
    std::unique_ptr<Object> self = std::move(*it);
    from.erase(it);

    parent_ = parent;
    if (parent != nullptr) {
        longLived_ = false;
        parent->children_.push_back(std::move(self));
    } else {
        engine_->sceneRoots_.push_back(std::move(self));
    }
    if (keepWorldPosition)
        SetWorldPosition(world);
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive)
        NotifyActivation(nowActive);
}

int Object::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : engine_->RootListOf(*this);
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this)
            return static_cast<int>(i);
    }
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : engine_->RootListOf(*this);
    const int current = SiblingIndex();
    if (current < 0)
        return;
    std::unique_ptr<Object> self = std::move(list[static_cast<size_t>(current)]);
    list.erase(list.begin() + current);
    // Clamped after the removal, when the list is one shorter. Moving A in A, B, C to index 2
    // leaves B, C, and inserting at 2 gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(self));
}

void Object::SetAsLastSibling() {
    const auto& list = parent_ ? parent_->children_ : engine_->RootListOf(*this);
    SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

Object* Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->IsDestroyed() || child->name_ != head)
            continue;
        if (slash == std::string_view::npos)
            return child.get();
        // A failed search falls through to the next sibling, so with two children named Panel,
        // "Panel/Button" is found even if only the second has a Button.
        if (Object* found = child->FindChild(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

Object* Object::FindDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->IsDestroyed())
            continue;
        if (child->name_ == name)
            return child.get();
        if (Object* found = child->FindDescendant(name))
            return found;
    }
    return nullptr;
}

bool Object::IsDescendantOf(const Object& ancestor) const {
    for (const Object* o = parent_; o != nullptr; o = o->parent_) {
        if (o == &ancestor)
            return true;
    }
    return false;
}

Vec3 Object::WorldPosition() const {
    if (parent_ == nullptr)
        return localPosition;
    // A parent at x 10 with scale 2 puts a child at local x 3 at world x 16.
    return parent_->WorldPosition() + localPosition.Scaled(parent_->WorldScale());
}

void Object::SetWorldPosition(Vec3 position) {
    if (parent_ == nullptr) {
        localPosition = position;
        return;
    }
    const Vec3 scale = parent_->WorldScale();
    const Vec3 offset = position - parent_->WorldPosition();
    // The inverse of WorldPosition: world x 16 under that parent gives (16 - 10) / 2 = 3. On an
    // axis with zero scale no local value can reach the target, so 0 is stored instead of dividing
    // by zero.
    auto divide = [](float v, float s) { return s == 0 ? 0 : v / s; };
    localPosition = {divide(offset.x, scale.x), divide(offset.y, scale.y), divide(offset.z, scale.z)};
}

Vec3 Object::WorldScale() const {
    if (parent_ == nullptr)
        return localScale;
    return localScale.Scaled(parent_->WorldScale());
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    if (IsDestroyed()) {
        // An object that destroyed itself while being built (a duplicate single instance)
        // takes no more components: they are dead on arrival and run no hooks.
        c.lifetime_.End();
        c.routineOwner_.End();
        components_.push_back(std::move(component));
        return;
    }
    components_.push_back(std::move(component));
    engine_->RegisterComponent(c);
    // The component is already in the list with object_ set, so OnCreate can reach its object and
    // siblings.
    c.OnCreate();
    // Everything is checked again because OnCreate may have destroyed the component, changed its
    // activity or already caused it to be enabled.
    if (!c.IsDestroyed() && c.enabled_ && activeInHierarchy() && !c.live_) {
        c.live_ = true;
        c.OnEnable();
    }
}

void Object::MarkDestroyed() {
    if (IsDestroyed())
        return;
    // Children first, so a component's OnDestroy can still read its own object.
    for (auto& child : children_)
        child->MarkDestroyed();
    for (auto& c : components_) {
        if (c->IsDestroyed())
            continue;
        if (c->live_) {
            c->live_ = false;
            c->OnDisable();
        }
        // OnDisable comes first, and only for a live component. Both hooks run before the lifetime
        // ends, so a Ref to this component still resolves inside them.
        c->OnDestroy();
        c->lifetime_.End();
        c->routineOwner_.End();
    }
    lifetime_.End();
    engine_->anyDestroyed_ = true;
}

void Object::ReleaseDestroyed() {
    std::erase_if(components_, [](const auto& c) { return c->IsDestroyed(); });
    // Erasing a destroyed child frees its whole subtree through unique_ptr, so only the survivors
    // are walked afterwards.
    std::erase_if(children_, [](const auto& child) { return child->IsDestroyed(); });
    for (auto& child : children_)
        child->ReleaseDestroyed();
}

}  // namespace qb
