#pragma once
// Weak handles.
//
// Objects and components are owned by their scene. Everyone else holds a Ref<T>, which reads
// as none as soon as its target is destroyed, so a late tween, routine or callback can never
// reach freed memory. A target ends its Lifetime when it is destroyed (not when its memory is
// released, which happens later, at the end of the frame).

#include <cassert>
#include <memory>

namespace qb {

class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    bool Alive() const { return token_ != nullptr; }
    void End() { token_.reset(); }
    // A fresh token: whatever watched the old one now sees it ended.
    void Renew() { token_ = std::make_shared<char>(0); }
    std::weak_ptr<char> Watch() const { return token_; }

private:
    std::shared_ptr<char> token_;
};

// T must offer `const Lifetime& lifetime() const` (Object and Component do).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target) {  // NOLINT: a pointer converts to a handle implicitly
        if (target != nullptr)
            watch_ = target->lifetime().Watch();
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT: upcasts are implicit

    T* get() const { return watch_.expired() ? nullptr : target_; }
    T* operator->() const {
        T* target = get();
        assert(target != nullptr && "dereferenced a Ref whose target is gone");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    void Reset() { *this = Ref(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<char> watch_;
};

}  // namespace qb
