/*
 * Gives the engine tests a component that writes each of its hooks to a journal, and a way to run
 * frames of fixed length. Tests add recorders, step the engine and compare the journal with the
 * order they expect.
 */
#pragma once
// Small components the engine tests share.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace qb::test {

// Records its hooks into a shared journal.
class Recorder : public Component {
public:
    // The journal is kept by reference, and destroy hooks may write to it during engine teardown,
    // so it has to be declared before the engine.
    Recorder(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    std::function<void()> onUpdate;

protected:
    void OnCreate() override { journal_.push_back(name_ + ".create"); }
    void OnEnable() override { journal_.push_back(name_ + ".enable"); }
    void Start() override { journal_.push_back(name_ + ".start"); }
    void Update() override {
        // Written before the callback runs, so entries the callback causes come after this one.
        journal_.push_back(name_ + ".update");
        if (onUpdate)
            onUpdate();
    }
    void OnDisable() override { journal_.push_back(name_ + ".disable"); }
    void OnDestroy() override { journal_.push_back(name_ + ".destroy"); }

private:
    std::vector<std::string>& journal_;
    std::string name_;
};

constexpr float kFrame = 1.0f / 60.0f;

// Each step is exactly one frame of 1/60 s, so 30 frames make half a second.
inline void StepFrames(Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i)
        engine.Step(kFrame);
}

}  // namespace qb::test
