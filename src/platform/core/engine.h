#pragma once
// The engine: owns the objects of the active scene and the long-lived ones, and runs frames.
//
// One frame (Step):
//   1. input is gathered (Input::BeginFrame)
//   2. time advances, and the frame-start hooks run (outside services' messages)
//   3. components not yet started run Start(), then every live component runs Update(),
//      both in creation order (components created during this phase wait for the next frame)
//   4. tweens advance and fire their completions
//   5. routines whose wait is over resume
//   6. end-of-frame routines resume
//   7. a requested scene load happens
//   8. destroyed objects are released
// The caller draws the frame after Step returns.
//
// Scenes are registered by name with a builder. Loading one destroys every object of the
// previous scene except the long-lived ones (KeepAcrossScenes) and runs the builder; a load
// asked for during a frame takes effect at the end of that frame.
//
// The engine is also where shared things are found, by type (the service locator; the game's
// side of it is platform/services/services.h): the preference store, the audio device, the
// outside services and their message queue, the single instances. Provide<T>() installs one
// that someone else owns and Get<T>() finds it, or null; Shared<T>() is one the engine owns.
//
// Engine::Current() is the engine most recently created that still lives: the class-wide
// accessors (Services::Get, CoinManager::instance(), ...) reach their engine through it.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/input.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/time.h"
#include "platform/core/tween.h"

namespace qb {

using SceneBuilder = std::function<void(Engine&)>;

// A background scene load: progress runs from 0 to 1 over a few frames, then the scene swaps.
struct SceneLoad {
    std::string scene;
    float progress = 0;
    bool done = false;
    int framesLeft = 0;
    int framesTotal = 0;
};

class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine* Current();
    // Ends when the engine starts going away: a Ref<Engine> then reads as none.
    const Lifetime& lifetime() const { return lifetime_; }

    // --- objects ---
    // A new root object of the active scene.
    Object& CreateObject(std::string name);
    // Destroys the object with its children and components. Harmless when already destroyed.
    void Destroy(Object& object);
    void Destroy(Component& component);
    // Ends the game: every object, the long-lived ones too, is destroyed now and routines and
    // tweens stop. What was provided stays found, so services can go after the objects that
    // used them and before the engine. The destructor does this too.
    void DestroyAllObjects();
    // Moves a root object (or, for a child, detaches it first) into the long-lived set.
    void KeepAcrossScenes(Object& object);

    // First active object with this name: the active scene's roots first, then the long-lived,
    // each depth first in child order.
    Object* Find(std::string_view name) const;
    // The same, inactive objects included.
    Object* FindIncludingInactive(std::string_view name) const;
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    // First live component of type T, in creation order; on active objects only unless asked.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        VisitComponents<T>(includeInactive, [&](T* t) {
            found = t;
            return false;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitComponents<T>(includeInactive, [&](T* t) {
            found.push_back(t);
            return true;
        });
        return found;
    }
    const std::vector<std::unique_ptr<Object>>& sceneRoots() const { return sceneRoots_; }
    const std::vector<std::unique_ptr<Object>>& longLivedRoots() const { return longLived_; }

    // --- scenes ---
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return scenes_.count(name) != 0; }
    // Asks for a load at the end of this frame. False (and one log line) for an unknown scene.
    bool LoadScene(const std::string& name);
    // Loads now: for start-up and tests, outside a frame.
    bool LoadSceneNow(const std::string& name);
    // A background load; null for an unknown scene.
    std::shared_ptr<const SceneLoad> LoadSceneAsync(const std::string& name, int frames = 3);
    const std::string& activeScene() const { return activeScene_; }

    // --- frames ---
    // One frame of `deltaSeconds` real time.
    void Step(float deltaSeconds);
    // The application lost (true) or regained (false) the foreground.
    void SetApplicationPaused(bool paused);
    // Runs at the start of every frame, after input and time and before any Update: where
    // messages from outside services are delivered, between frames, on the main thread.
    void AddFrameStartHook(std::function<void()> hook) { frameStartHooks_.push_back(std::move(hook)); }

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    TweenRunner& tweens() { return tweens_; }
    RoutineScheduler& routines() { return routines_; }

    // --- services ---
    template <class T>
    void Provide(T* service) {
        services_[std::type_index(typeid(T))] = service;
    }
    template <class T>
    T* Get() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }
    // The engine's own T, made (default-constructed) on first use and destroyed with the
    // engine, after every object: state that belongs to one engine rather than to a scene.
    template <class T>
    T& Shared() {
        std::shared_ptr<void>& slot = shared_[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    friend class Object;
    friend class Component;

    void RegisterComponent(Component& component) { components_.push_back(&component); }
    // Calls visit for each live T in creation order until it returns false.
    template <class T, class Visit>
    void VisitComponents(bool includeInactive, Visit visit) const {
        for (Component* c : components_) {
            if (c->IsDestroyed() || (!includeInactive && !c->object().activeInHierarchy()))
                continue;
            if (auto* t = dynamic_cast<T*>(c); t != nullptr && !visit(t))
                return;
        }
    }
    void RunStartsAndUpdates();
    void PerformSceneLoad(const std::string& name);
    void DestroySceneObjects();
    void ReleaseDestroyed();
    std::vector<std::unique_ptr<Object>>& RootListOf(const Object& object);

    Lifetime lifetime_;
    Time time_;
    Input input_;
    Random random_;
    TweenRunner tweens_;
    RoutineScheduler routines_;

    std::vector<std::unique_ptr<Object>> sceneRoots_;
    std::vector<std::unique_ptr<Object>> longLived_;
    std::vector<Component*> components_;  // creation order; destroyed ones pruned each frame
    bool anyDestroyed_ = false;

    std::map<std::string, SceneBuilder> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    std::shared_ptr<SceneLoad> backgroundLoad_;

    std::map<std::type_index, void*> services_;
    std::map<std::type_index, std::shared_ptr<void>> shared_;
    std::vector<std::function<void()>> frameStartHooks_;
    Engine* previous_ = nullptr;
    // Time since start is summed in double, so thousands of 1/60 s frames add up exactly
    // enough that a 1.5 s gesture measures 1.5 s.
    double scaledSeconds_ = 0;
    double unscaledSeconds_ = 0;
};

}  // namespace qb
