#pragma once
// A component: behaviour attached to an object.
//
// Lifecycle, in the order the engine calls the hooks:
//   OnCreate()   when the component is added (its fields set by the adder come after, so
//                scene builders that need fields in OnCreate pass them to the constructor)
//   OnEnable()   after OnCreate, and whenever it becomes active and enabled again
//   Start()      once, before its first Update(), in the first frame it is active and enabled
//   Update()     every frame while active and enabled, in creation order
//   OnDisable()  when it stops being active and enabled (also before OnDestroy)
//   OnDestroy()  once, when it or its object is destroyed
//   OnApplicationPause(paused)  when the application loses or regains the foreground
//
// Routines started by a component belong to it and die with it.

#include "platform/core/ref.h"

namespace qb {

class Object;
class Engine;
class Routine;
class RoutineHandle;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    Engine& engine() const;
    const Lifetime& lifetime() const { return lifetime_; }
    bool IsDestroyed() const { return !lifetime_.Alive(); }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;

    // Runs the routine's first step at once; later steps follow on later frames.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class Object;
    friend class Engine;

    Object* object_ = nullptr;
    Lifetime lifetime_;
    Lifetime routineOwner_;  // what this component's routines watch
    bool enabled_ = true;
    bool started_ = false;
    bool live_ = false;  // between OnEnable and OnDisable
};

}  // namespace qb
