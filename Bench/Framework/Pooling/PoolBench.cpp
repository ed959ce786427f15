// A pooled round trip (take, hand back) against making and dropping the same object each time.
#include <benchmark/benchmark.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/3_Pooling/Runtime/Pools/ComponentPool.h"

using namespace Tavrin::Pooling::Runtime;

namespace {

struct Shell : Engine::Component {
    float speed = 1;
    int damage = 3;
};
ENGINE_REFLECT(Shell) {
    type.Name("Bench.Shell")
        .Base<Engine::Component>()
        .Field("speed", &Shell::speed)
        .Field("damage", &Shell::damage);
}

struct Quiet {
    Quiet() { Engine::Log::SetStderrEnabled(false); }
};
Quiet quiet;

// A template of a root and two children, like a small effect.
Shell* MakeTemplate() {
    Engine::SceneObject* root = Engine::SceneObject::Create("Shell");
    Engine::SceneObject::Create("Trail", root);
    Engine::SceneObject::Create("Spark", root);
    root->SetActive(false);
    return root->AddComponent<Shell>();
}

void BM_ComponentPoolRoundTrip(benchmark::State& state) {
    Engine::Runtime runtime;
    ComponentPool<Shell> pool(MakeTemplate(), nullptr);
    pool.Release(pool.Get());
    for (auto _ : state) {
        Shell* s = pool.Get();
        benchmark::DoNotOptimize(s);
        pool.Release(s);
    }
}
BENCHMARK(BM_ComponentPoolRoundTrip);

void BM_InstantiateDestroyImmediate(benchmark::State& state) {
    Engine::Runtime runtime;
    Shell* templ = MakeTemplate();
    for (auto _ : state) {
        Engine::SceneObject* o = runtime.Instantiate(templ->Owner());
        o->SetActive(true);
        benchmark::DoNotOptimize(o);
        Engine::DestroyImmediate(o);
    }
}
BENCHMARK(BM_InstantiateDestroyImmediate);

// The deferred destroy the game would use, with the frame that carries it out.
void BM_InstantiateDestroyWithFrame(benchmark::State& state) {
    Engine::Runtime runtime;
    Shell* templ = MakeTemplate();
    for (auto _ : state) {
        Engine::SceneObject* o = runtime.Instantiate(templ->Owner());
        o->SetActive(true);
        benchmark::DoNotOptimize(o);
        Engine::Destroy(o);
        runtime.Step(0.016f);
    }
}
BENCHMARK(BM_InstantiateDestroyWithFrame);

void BM_EmptyFrame(benchmark::State& state) {
    Engine::Runtime runtime;
    for (auto _ : state) {
        runtime.Step(0.016f);
    }
}
BENCHMARK(BM_EmptyFrame);

} // namespace

BENCHMARK_MAIN();
