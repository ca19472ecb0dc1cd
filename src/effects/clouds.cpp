/*
 * Moves scenery clouds and spawns new ones. The two movers act on their own object every frame,
 * while SpawnPos runs an endless routine that waits, copies a random template and places the copy.
 */
#include "effects/clouds.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace qb {

void CloudMove::Update() {
    object().localPosition.x -= speed * engine().time().deltaTime;
    if (object().localPosition.x < kLeftEdge)
        engine().Destroy(object());
}

void RandomCloudMovement::Update() {
    Random& random = engine().random();
    const Vec3 position = object().localPosition;
    const float r1 = random.Value();
    const float r2 = random.Value();
    const float ease = std::clamp(engine().time().time, 0.0f, 1.0f);
    // Subtracting 0.5 centres the draw on zero: at speed 2 a draw of 0.75 offsets the target by
    // 0.5, and an ease of 0.5 covers 0.25 of that.
    const Vec3 target = position + Vec3{(r1 - 0.5f) * speed, 0, (r2 - 0.5f) * speed};
    object().localPosition = position + (target - position) * ease;
}

void SpawnPos::Start() {
    StartRoutine(SpawnForever());
}

Routine SpawnPos::SpawnForever() {
    co_await Wait(SpawnTime);
    while (true) {
        SpwanClouds();
        co_await Wait(SpawnDelay);
    }
}

Object* SpawnPos::SpwanClouds() {
    if (Clouds.empty())
        return nullptr;
    Random& random = engine().random();
    // The upper bound is exclusive, so the index stays inside Clouds; the early return above keeps
    // the range from being empty.
    spawnRange = random.Range(0, static_cast<int>(Clouds.size()));
    const float y = static_cast<float>(random.Range(0, 5));
    const float z = static_cast<float>(random.Range(700, 1000));
    const float s = random.Range(0.2f, 0.75f);
    Object* under = parent.get();
    Object* made = Instantiate(Clouds[static_cast<size_t>(spawnRange)], under != nullptr ? *under : object());
    if (made == nullptr)
        return nullptr;
    made->localPosition = Vec3{kSpawnX, y, z};
    made->localScale = Vec3{s, s, s};
    return made;
}

}  // namespace qb
