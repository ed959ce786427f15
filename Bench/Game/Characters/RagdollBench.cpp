// Time per physics step of 30 humanoids from the content template standing driven on a floor: the
// game's ragdoll scene through the active ragdoll (joint drives toward the animated pose, balance,
// ground contact, bounds), to set against the engine's bench of 30 bare driven ragdolls.
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "Engine/Content/Prefab.h"
#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "Game/Scripts/Runtime/Characters/Base/Character.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/ActiveRagdoll.h"

namespace {

constexpr int kHumanoids = 30;
constexpr float kStep = 0.02f;

struct HumanoidScene {
    Engine::Runtime runtime;
    std::vector<Game::Scripts::Runtime::Characters::ActiveRagdoll*> ragdolls;

    explicit HumanoidScene(bool animate) {
        if (!runtime.Assets().LoadFile(TV_CONTENT_DIR "/Characters/HumanoidAnimations.json") ||
            !runtime.Assets().LoadFile(TV_CONTENT_DIR "/Characters/Humanoid.json")) {
            throw std::runtime_error("the humanoid content did not load");
        }
        auto* floor = Engine::SceneObject::Create("floor");
        floor->GetTransform().SetPosition({5, -0.5f, 4});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({40, 1, 40});
        auto* prefab = runtime.Assets().Find<Engine::Prefab>("humanoid");
        for (int i = 0; i < kHumanoids; ++i) {
            Engine::SceneObject* o = runtime.Instantiate(*prefab);
            // The same grid as the engine's bench.
            o->GetTransform().SetPosition({(i % 6) * 2.0f, 0, (i / 6) * 2.0f});
            ragdolls.push_back(o->GetComponent<Character>()->Ragdoll());
        }
        runtime.Step(kStep);
        if (!animate) {
            for (auto* r : ragdolls) {
                r->AnimationRig()->Animator()->SetEnabled(false);
            }
        }
        // Settle on the floor first.
        for (int i = 0; i < 50; ++i) {
            runtime.Step(kStep);
        }
    }
};

void Run(benchmark::State& state, bool animate) {
    Engine::LogCapture quiet;
    HumanoidScene scene(animate);
    for (auto _ : state) {
        scene.runtime.Step(kStep); // one frame of one physics step
    }
    state.counters["bodies"] = static_cast<double>(Engine::PhysicsWorld::Current().Stats().bodies);
    double height = 0;
    for (auto* r : scene.ragdolls) {
        height += r->PhysicsRig()->Hips().Transform->Position().y;
    }
    state.counters["pelvisY"] = height / kHumanoids;
}

// The whole frame: physics step with the ragdoll work, and the animators.
void BM_HumanoidsStandingDriven(benchmark::State& state) {
    Run(state, true);
}
// The same without the animators, so the step's own cost shows.
void BM_HumanoidsStandingDrivenPhysicsOnly(benchmark::State& state) {
    Run(state, false);
}

} // namespace

BENCHMARK(BM_HumanoidsStandingDriven)->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HumanoidsStandingDrivenPhysicsOnly)->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
