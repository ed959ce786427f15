// Cost of advancing tweens through the per-frame engine, against a hand-written loop that does the
// same arithmetic (the ceiling) and the tweeny library stepping the same tweens, and the rate of
// pushing short tweens that finish at once.
#include <cmath>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/Tween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Easing/Easing.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/TweenEngines.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/ValueModule.h"

using namespace Tavrin::Tweening::Runtime;

namespace {

constexpr int kTweens = 10000;
constexpr float kStep = 1.0f / 60.0f;

struct Quiet {
    Quiet() { Engine::Log::SetStderrEnabled(false); }
};
Quiet quiet;

// A runtime whose per-frame engine has room for every tween, and nothing else running.
struct Stage {
    Engine::Runtime runtime;
    TweenEngines::EngineBase* engine = nullptr;
    explicit Stage(int capacity) {
        auto* host = Engine::SceneObject::Create("tween_engine");
        engine = &TweenEngines::CreateEngine<TweenEngines::UpdateEngine>(*host, capacity);
        runtime.TimeData().fixedDelta = 1e9f; // keep physics steps out of the figure
        runtime.Step(0);
    }
    ~Stage() { TweenEngines::Unregister(*engine); }
};

float Lerp(const float& a, const float& b, float t) {
    return a + (b - a) * t;
}

void CountNsPerTween(benchmark::State& state) {
    state.counters["ns/tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * kTweens,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                    benchmark::Counter::kIs1000);
}

void CountRestartsAndNsPerTween(benchmark::State& state, long restarts) {
    state.counters["restarts/frame"] =
        static_cast<double>(restarts) / static_cast<double>(state.iterations());
    CountNsPerTween(state);
}

// One hand-written tween: advance the time, ease the progress, write the float.
struct HandItem {
    float time = 0, duration = 1e9f, from = 0, to = 1;
    float* target = nullptr;
    void Advance(TweenDelegates::Ease::Function ease) {
        time += kStep;
        float p = time / duration;
        p = p < 0 ? 0 : (p > 1 ? 1 : p);
        *target = from + (to - from) * ease(p);
    }
};

void BM_EngineFloatTweens(benchmark::State& state) {
    Stage stage(kTweens);
    std::vector<float> values(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        Tween::Create(1e9f)
            .SetEase(&Easing::Quadratic::Out)
            .AddModule(
                ValueModule<float>::Get([v] { return *v; }, [v](const float& x) { *v = x; }, &Lerp, 1.0f))
            .Push(UpdateType::Update);
    }
    for (auto _ : state) {
        stage.runtime.Step(kStep);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
    CountNsPerTween(state);
}
BENCHMARK(BM_EngineFloatTweens)->Unit(benchmark::kMicrosecond);

// The same work written out by hand.
void BM_HandWrittenFloatLoop(benchmark::State& state) {
    std::vector<float> values(kTweens, 0.0f);
    std::vector<HandItem> items(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        items[static_cast<std::size_t>(i)].target = &values[static_cast<std::size_t>(i)];
    }
    volatile TweenDelegates::Ease::Function easeSource = &Easing::Quadratic::Out;
    const TweenDelegates::Ease::Function ease = easeSource;
    for (auto _ : state) {
        for (HandItem& item : items) {
            item.Advance(ease);
        }
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
    CountNsPerTween(state);
}
BENCHMARK(BM_HandWrittenFloatLoop)->Unit(benchmark::kMicrosecond);

// Tweens of 20 to 59 frames that are pushed again as they finish, so that about one in thirty
// finishes and restarts every frame.
float ChurnDuration(int i) {
    return kStep * static_cast<float>(20 + i % 40) + kStep * 0.5f;
}

void PushChurnTween(std::vector<float>& values, std::vector<char>& finished, int i) {
    float* v = &values[static_cast<std::size_t>(i)];
    char* done = &finished[static_cast<std::size_t>(i)];
    *v = 0;
    Tween::Create(ChurnDuration(i))
        .SetEase(&Easing::Quadratic::Out)
        .AddModule(ValueModule<float>::Get([v] { return *v; }, [v](const float& x) { *v = x; }, &Lerp, 1.0f))
        .AddOnComplete([done] { *done = 1; })
        .Push(UpdateType::Update);
}

void BM_EngineFloatTweensRestarting(benchmark::State& state) {
    Stage stage(kTweens);
    std::vector<float> values(kTweens, 0.0f);
    std::vector<char> finished(kTweens, 0);
    for (int i = 0; i < kTweens; ++i) {
        PushChurnTween(values, finished, i);
    }
    long restarts = 0;
    for (auto _ : state) {
        stage.runtime.Step(kStep);
        for (int i = 0; i < kTweens; ++i) {
            if (finished[static_cast<std::size_t>(i)]) {
                finished[static_cast<std::size_t>(i)] = 0;
                PushChurnTween(values, finished, i);
                ++restarts;
            }
        }
        benchmark::DoNotOptimize(values.data());
    }
    CountRestartsAndNsPerTween(state, restarts);
}
BENCHMARK(BM_EngineFloatTweensRestarting)->Unit(benchmark::kMicrosecond);

// The hand-written loop with the same restarts: a finished item starts over from zero.
void BM_HandWrittenFloatLoopRestarting(benchmark::State& state) {
    std::vector<float> values(kTweens, 0.0f);
    std::vector<HandItem> items(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        items[static_cast<std::size_t>(i)].target = &values[static_cast<std::size_t>(i)];
        items[static_cast<std::size_t>(i)].duration = ChurnDuration(i);
    }
    volatile TweenDelegates::Ease::Function easeSource = &Easing::Quadratic::Out;
    const TweenDelegates::Ease::Function ease = easeSource;
    for (auto _ : state) {
        for (HandItem& item : items) {
            item.Advance(ease);
            if (item.time >= item.duration) {
                item.time = 0;
                *item.target = item.from;
            }
        }
        benchmark::DoNotOptimize(values.data());
    }
    CountNsPerTween(state);
}
BENCHMARK(BM_HandWrittenFloatLoopRestarting)->Unit(benchmark::kMicrosecond);

// tweeny counts whole milliseconds: a frame is 17 of them, a tween's duration rounded to them.
constexpr std::int32_t kStepMs = 17;

tweeny::tween<float> TweenyTween(float seconds) {
    return tweeny::from(0.0f)
        .to(1.0f)
        .during(static_cast<std::uint32_t>(std::lround(seconds * 1000)))
        .via(tweeny::easing::quadraticOut);
}

// The same float tweens in tweeny, each step's value written to its float.
void BM_TweenyFloatTweens(benchmark::State& state) {
    std::vector<float> values(kTweens, 0.0f);
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        tweens.push_back(TweenyTween(1e6f));
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < tweens.size(); ++i) {
            values[i] = tweens[i].step(kStepMs);
        }
        benchmark::DoNotOptimize(values.data());
    }
    CountNsPerTween(state);
}
BENCHMARK(BM_TweenyFloatTweens)->Unit(benchmark::kMicrosecond);

// tweeny with the same restarts: a finished tween seeks back to its start.
void BM_TweenyFloatTweensRestarting(benchmark::State& state) {
    std::vector<float> values(kTweens, 0.0f);
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        tweens.push_back(TweenyTween(ChurnDuration(i)));
    }
    long restarts = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < tweens.size(); ++i) {
            values[i] = tweens[i].step(kStepMs);
            if (tweens[i].progress() >= 1.0f) {
                values[i] = tweens[i].seek(0);
                ++restarts;
            }
        }
        benchmark::DoNotOptimize(values.data());
    }
    CountRestartsAndNsPerTween(state, restarts);
}
BENCHMARK(BM_TweenyFloatTweensRestarting)->Unit(benchmark::kMicrosecond);

// Short tweens pushed and finished: creation, module from its pool, slot, first update, end,
// release, and the next frame's removal.
void BM_PushAndCompleteChurn(benchmark::State& state) {
    const int batch = static_cast<int>(state.range(0));
    Stage stage(batch);
    float value = 0;
    float* v = &value;
    for (auto _ : state) {
        for (int i = 0; i < batch; ++i) {
            Tween::Create(0.001f)
                .AddModule(
                    ValueModule<float>::Get([v] { return *v; }, [v](const float& x) { *v = x; }, &Lerp, 1.0f))
                .Push(UpdateType::Update);
        }
        stage.runtime.Step(kStep); // every tween finishes and leaves its slot
    }
    state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_PushAndCompleteChurn)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
