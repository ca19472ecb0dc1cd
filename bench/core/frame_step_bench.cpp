// One frame step of a busy scene: 500 objects with a small per-frame component each,
// 200 tweens always running and 100 routines waiting.

#include <benchmark/benchmark.h>

#include "platform/core/engine.h"

namespace qb {
namespace {

class Spinner : public Component {
public:
    float angle = 0;

protected:
    void Update() override { angle += engine().time().deltaTime; }
};

Routine Idle() {
    for (;;)
        co_await Wait(3600);
}

// Keeps 200 tweens in flight: each restarts itself when it ends.
void Bounce(Object& o, float x) {
    TweenMoveLocal(o, {x, 0}, 0.5f).SetEase(Ease::InOutBack).OnComplete([&o, x] { Bounce(o, -x); });
}

void FrameStep(benchmark::State& state) {
    Engine engine;
    Object& root = engine.CreateObject("root");
    std::vector<Object*> objects;
    for (int i = 0; i < 500; ++i) {
        Object& o = root.CreateChild("object" + std::to_string(i));
        o.AddComponent<Spinner>();
        objects.push_back(&o);
    }
    for (int i = 0; i < 200; ++i)
        Bounce(*objects[static_cast<size_t>(i)], 100);
    for (int i = 0; i < 100; ++i)
        objects[static_cast<size_t>(i)]->GetComponent<Spinner>()->StartRoutine(Idle());
    engine.Step(1.0f / 60);

    for (auto _ : state) {
        engine.Step(1.0f / 60);
    }
    state.counters["tweens"] = engine.tweens().Count();
    state.counters["routines"] = engine.routines().Count();
}
BENCHMARK(FrameStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qb
