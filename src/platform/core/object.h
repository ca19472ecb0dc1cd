#pragma once
// Objects: named nodes in a tree, each with a tag, an active flag, a transform and components.
//
// Objects are made by the engine (Engine::CreateObject) or as children of another object
// (CreateChild) and owned by their parent, or, for roots, by the scene or the long-lived set.
// Destroying an object (Engine::Destroy) ends its lifetime and its components' at once: every
// Ref to them reads as none from then on. Its memory is released at the end of the frame, so
// code that still runs in this frame never touches freed memory.
//
// The transform: `localPosition` is the centre relative to the parent's centre, in the
// parent's units, `localScale` multiplies the object and its children, and `size` is the
// rectangle an interface element covers (in canvas units, before scale). World positions are
// derived through the parents.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace qb {

class Engine;

class Object {
public:
    Object(Engine& engine, std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    Engine& engine() const { return *engine_; }
    const Lifetime& lifetime() const { return lifetime_; }
    bool IsDestroyed() const { return !lifetime_.Alive(); }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // --- tree ---
    Object* parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Object& Child(int index) const { return *children_[static_cast<size_t>(index)]; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    Object& CreateChild(std::string name);
    // Moves this object under another parent (or to the scene's roots when null), keeping its
    // local transform, or its world position when asked.
    void SetParent(Object* parent, bool keepWorldPosition = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // A direct child by name, or a descendant by a path of names ("Panel/Button").
    Object* FindChild(std::string_view path) const;
    // The first descendant (depth first, in child order) with this name.
    Object* FindDescendant(std::string_view name) const;
    bool IsDescendantOf(const Object& ancestor) const;

    // --- transform ---
    Vec3 localPosition;
    Vec3 localScale = Vec3::One();
    Vec2 size{100, 100};

    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    Vec3 WorldScale() const;

    // --- components ---
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->IsDestroyed())
                continue;
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        }
        return nullptr;
    }
    // This object's, then its descendants' (depth first); inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy())
            return nullptr;
        if (T* own = GetComponent<T>())
            return own;
        for (const auto& child : children_) {
            if (child->IsDestroyed())
                continue;
            if (T* found = child->GetComponentInChildren<T>(includeInactive))
                return found;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (IsDestroyed() || (!includeInactive && !activeInHierarchy()))
            return;
        for (const auto& c : components_) {
            if (c->IsDestroyed())
                continue;
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        }
        for (const auto& child : children_)
            child->GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    void NotifyActivation(bool nowActive);
    void MarkDestroyed();
    void ReleaseDestroyed();  // frees destroyed children and components

    Engine* engine_;
    Lifetime lifetime_;
    std::string name_;
    std::string tag_;
    bool active_ = true;
    bool longLived_ = false;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace qb
