/*
 * Runs the game frame by frame and owns its objects through two lists of roots. Destroying a
 * component runs its last hooks and marks it; the memory goes later, in a sweep at the end of Step
 * or during a scene change. Loads requested in a frame wait in pendingScene_ or backgroundLoad_
 * until updates, tweens and routines are done. components_ holds raw pointers into the objects, so
 * it is emptied or pruned before they are freed.
 */
#include "platform/core/engine.h"

#include <algorithm>

#include "platform/core/log.h"

namespace qb {
namespace {
Engine* g_current = nullptr;

Object* FindIn(const std::vector<std::unique_ptr<Object>>& roots, std::string_view name,
               bool includeInactive) {
    // Depth first, in child order, skipping inactive branches unless asked.
    for (const auto& root : roots) {
        // A destroyed or skipped object hides its whole subtree, even a child whose name matches.
        if (root->IsDestroyed() || (!includeInactive && !root->activeSelf()))
            continue;
        if (root->name() == name)
            return root.get();
        if (Object* found = FindIn(root->children(), name, includeInactive))
            return found;
    }
    return nullptr;
}

void CollectWithTag(const std::vector<std::unique_ptr<Object>>& roots, std::string_view tag,
                    std::vector<Object*>& out) {
    for (const auto& root : roots) {
        if (root->IsDestroyed() || !root->activeSelf())
            continue;
        if (root->tag() == tag)
            out.push_back(root.get());
        CollectWithTag(root->children(), tag, out);
    }
}
}  // namespace

// time_ is declared before tweens_ and routines_, so it is already built when they receive it.
Engine::Engine() : tweens_(time_), routines_(time_), previous_(g_current) {
    g_current = this;
}

Engine::~Engine() {
    lifetime_.End();
    DestroyAllObjects();
    if (g_current == this)
        g_current = previous_;
}

void Engine::DestroyAllObjects() {
    // Routines and tweens stop first, so none runs against objects being torn down.
    routines_.StopAll();
    tweens_.KillAll();
    // Roots in both lists are marked before any is freed, so a hook run by the marking can still
    // reach other objects.
    for (auto* roots : {&sceneRoots_, &longLived_}) {
        for (auto& root : *roots)
            root->MarkDestroyed();
    }
    components_.clear();
    sceneRoots_.clear();
    longLived_.clear();
}

Engine* Engine::Current() {
    return g_current;
}

Object& Engine::CreateObject(std::string name) {
    sceneRoots_.push_back(std::make_unique<Object>(*this, std::move(name)));
    return *sceneRoots_.back();
}

void Engine::Destroy(Object& object) {
    object.MarkDestroyed();
}

void Engine::Destroy(Component& component) {
    if (component.IsDestroyed())
        return;
    if (component.live_) {
        // Cleared before the hook, so a SetEnabled(false) inside OnDisable doesn't call OnDisable
        // again.
        component.live_ = false;
        component.OnDisable();
    }
    component.OnDestroy();
    // The lifetime ends after both hooks, so the component still counts as alive while they run.
    component.lifetime_.End();
    component.routineOwner_.End();
    anyDestroyed_ = true;
}

void Engine::KeepAcrossScenes(Object& object) {
    if (object.IsDestroyed())
        return;
    // Only roots are in sceneRoots_; a child has to be detached or the search below would miss it.
    if (object.parent() != nullptr)
        object.SetParent(nullptr, true);
    if (object.longLived_)
        return;
    auto it = std::find_if(sceneRoots_.begin(), sceneRoots_.end(),
                           [&](const auto& p) { return p.get() == &object; });
    if (it == sceneRoots_.end())
        return;
    // The flag and the list change together, because RootListOf picks the list by this flag.
    object.longLived_ = true;
    longLived_.push_back(std::move(*it));
    sceneRoots_.erase(it);
}

std::vector<std::unique_ptr<Object>>& Engine::RootListOf(const Object& object) {
    return object.longLived_ ? longLived_ : sceneRoots_;
}

Object* Engine::Find(std::string_view name) const {
    if (Object* found = FindIn(sceneRoots_, name, false))
        return found;
    return FindIn(longLived_, name, false);
}

Object* Engine::FindIncludingInactive(std::string_view name) const {
    if (Object* found = FindIn(sceneRoots_, name, true))
        return found;
    return FindIn(longLived_, name, true);
}

Object* Engine::FindWithTag(std::string_view tag) const {
    std::vector<Object*> all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Object*> Engine::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> found;
    CollectWithTag(sceneRoots_, tag, found);
    CollectWithTag(longLived_, tag, found);
    return found;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    scenes_[name] = std::move(builder);
}

bool Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build");
        return false;
    }
    // A second request in the same frame replaces the first; the last name wins.
    pendingScene_ = name;
    return true;
}

bool Engine::LoadSceneNow(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build");
        return false;
    }
    PerformSceneLoad(name);
    return true;
}

std::shared_ptr<const SceneLoad> Engine::LoadSceneAsync(const std::string& name, int frames) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build");
        return nullptr;
    }
    // A load still under way is replaced, and its handle then stays short of done.
    backgroundLoad_ = std::make_shared<SceneLoad>();
    backgroundLoad_->scene = name;
    // At least 1, because Step divides by framesTotal.
    backgroundLoad_->framesTotal = std::max(1, frames);
    backgroundLoad_->framesLeft = backgroundLoad_->framesTotal;
    return backgroundLoad_;
}

void Engine::DestroySceneObjects() {
    for (auto& root : sceneRoots_)
        root->MarkDestroyed();
    ReleaseDestroyed();
}

void Engine::PerformSceneLoad(const std::string& name) {
    DestroySceneObjects();
    input_.Reset();
    // Set before the builder runs, so code it calls reads the new scene's name.
    activeScene_ = name;
    scenes_[name](*this);
}

void Engine::RunStartsAndUpdates() {
    // Hooks may add components and make the vector reallocate, so the loops go by index up to a
    // count taken beforehand.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c->started_ && c->IsActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    }
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        // A component activated after the first loop passed it has not started, so it gets no
        // Update until a later frame.
        if (c->started_ && c->IsActiveAndEnabled())
            c->Update();
    }
}

void Engine::Step(float deltaSeconds) {
    input_.BeginFrame();

    time_.unscaledDeltaTime = deltaSeconds;
    // With timeScale 0.5, a 0.02 s step adds 0.01 s to scaled time and 0.02 s to unscaled time.
    time_.deltaTime = deltaSeconds * time_.timeScale;
    unscaledSeconds_ += deltaSeconds;
    scaledSeconds_ += time_.deltaTime;
    time_.unscaledTime = static_cast<float>(unscaledSeconds_);
    time_.time = static_cast<float>(scaledSeconds_);
    time_.frameCount += 1;
    for (const auto& hook : frameStartHooks_)
        hook();

    RunStartsAndUpdates();
    tweens_.Advance();
    routines_.ResumeDue();
    routines_.ResumeEndOfFrame();

    if (backgroundLoad_) {
        backgroundLoad_->framesLeft -= 1;
        // With 3 frames, framesLeft goes 2, 1, 0 and progress reads about 0.33, 0.67, 1.
        backgroundLoad_->progress = 1.0f - static_cast<float>(backgroundLoad_->framesLeft) /
                                               static_cast<float>(backgroundLoad_->framesTotal);
        if (backgroundLoad_->framesLeft <= 0) {
            // Moved out before loading, so a background load the builder asks for lands in an
            // empty member and survives.
            std::shared_ptr<SceneLoad> load = std::move(backgroundLoad_);
            PerformSceneLoad(load->scene);
            load->progress = 1;
            load->done = true;
        }
    }
    if (!pendingScene_.empty()) {
        // The name is taken out first, so a request made by the builder waits for the end of the
        // next frame.
        const std::string scene = std::move(pendingScene_);
        pendingScene_.clear();
        PerformSceneLoad(scene);
    }
    ReleaseDestroyed();
}

void Engine::ReleaseDestroyed() {
    if (!anyDestroyed_)
        return;
    anyDestroyed_ = false;
    // Pruned before the roots below are freed; in the other order IsDestroyed would read freed
    // memory.
    std::erase_if(components_, [](Component* c) { return c->IsDestroyed(); });
    routines_.Prune();
    for (auto* roots : {&sceneRoots_, &longLived_}) {
        std::erase_if(*roots, [](const auto& root) { return root->IsDestroyed(); });
        for (auto& root : *roots)
            root->ReleaseDestroyed();
    }
}

void Engine::SetApplicationPaused(bool paused) {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!components_[i]->IsDestroyed())
            components_[i]->OnApplicationPause(paused);
    }
}

}  // namespace qb
