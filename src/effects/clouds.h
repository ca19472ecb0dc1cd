#pragma once
// Scenery clouds in world space (camera units).
//
// CloudMove drifts its object left by `speed` world units a second and destroys it once its
// x is below kLeftEdge. RandomCloudMovement jitters its object every frame: a random target
// within half of `speed` in x and in z, approached by the time since start clamped to 0..1,
// so it eases in over the first second and then jumps freely.
//
// SpawnPos copies a cloud from `Clouds` (a random one; `spawnRange` is the index chosen last)
// at (5, whole y in 0..4, whole z in 700..999) with a random scale from 0.2 to 0.75, first
// `SpawnTime` seconds after it starts, then every `SpawnDelay` seconds. An empty template list
// spawns nothing. Copies are made under `parent` when one is given, else under the spawner's
// own object (which sits at the origin).

#include <vector>

#include "platform/core/component.h"
#include "platform/core/object_template.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace qb {

class CloudMove : public Component {
public:
    static constexpr float kLeftEdge = -5.27f;

    explicit CloudMove(float driftSpeed = 0.5f) : speed(driftSpeed) {}
    float speed;

protected:
    void Update() override;
};

class RandomCloudMovement : public Component {
public:
    float speed = 2;

protected:
    void Update() override;
};

class SpawnPos : public Component {
public:
    static constexpr float kSpawnX = 5;

    std::vector<ObjectTemplate> Clouds;
    float SpawnTime = 0;
    float SpawnDelay = 3;
    int32_t spawnRange = 0;
    Ref<Object> parent;

    // Spawns one cloud; null when there is no template.
    Object* SpwanClouds();

protected:
    void Start() override;

private:
    Routine SpawnForever();
};

}  // namespace qb
