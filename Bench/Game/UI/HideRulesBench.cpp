// What the show and hide rules cost. A value change heard by 1,000 rules against the same 1,000
// canvas groups written in a plain loop through the checked references components hold them by (the
// aim: at most three times as long), and an idle frame of a scene with those rules against the same
// scene without them (the aim: at most 10 % longer; rules do nothing while their values stand). The
// loop over raw pointers shows what the reference checks themselves cost.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Engine.h"
#include "Engine/UI/Canvas.h"
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Game/Scripts/Runtime/UI/Rules/HideIfValue.h"

using Game::Scripts::Runtime::UI::CompareOperation;
using Game::Scripts::Runtime::UI::HideIfValue;
using Tavrin::MVVM::Runtime::Members::IntProperty;

namespace {

constexpr int kRules = 1000;

struct RulesScene {
    Engine::Runtime runtime;
    IntProperty* value = nullptr;
    std::vector<Engine::CanvasGroup*> groups;

    explicit RulesScene(bool withRules) {
        auto* model = runtime.Assets().Create<Tavrin::MVVM::Runtime::DataModel>("Ui");
        value = runtime.Assets().Create<IntProperty>("Value");
        model->AddMember(value);
        Tavrin::MVVM::Runtime::Property<int> ref;
        ref.SetReference(value);
        auto* root = Engine::SceneObject::Create("Screen");
        for (int i = 0; i < kRules; ++i) {
            auto* o = Engine::SceneObject::Create("Panel", root);
            groups.push_back(o->AddComponent<Engine::CanvasGroup>());
            if (withRules) {
                auto* rule = o->AddComponent<HideIfValue>();
                rule->SetEnabled(false);
                rule->Set(CompareOperation::LowerEquals, 3, false);
                rule->Value() = ref;
                rule->SetCanvasGroup(groups.back());
                rule->SetEnabled(true);
            }
        }
        runtime.Step(0.02f);
    }
};

void BM_HideRulesChange(benchmark::State& state) {
    RulesScene scene(true);
    int v = 0;
    for (auto _ : state) {
        scene.value->SetValue(v ^= 5);
    }
    benchmark::DoNotOptimize(scene.groups.front()->Alpha());
}
BENCHMARK(BM_HideRulesChange);

void BM_RawPointerCanvasGroupLoop(benchmark::State& state) {
    RulesScene scene(false);
    int v = 0;
    for (auto _ : state) {
        v ^= 5;
        const bool visible = !(v <= 3);
        for (Engine::CanvasGroup* group : scene.groups) {
            group->SetAlpha(visible ? 1.0f : 0.0f);
            group->SetInteractable(visible);
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(scene.groups.front()->Alpha());
}
BENCHMARK(BM_RawPointerCanvasGroupLoop);

void BM_PlainCanvasGroupLoop(benchmark::State& state) {
    RulesScene scene(false);
    std::vector<Engine::Ref<Engine::CanvasGroup>> refs(scene.groups.begin(), scene.groups.end());
    int v = 0;
    for (auto _ : state) {
        v ^= 5;
        const bool visible = !(v <= 3);
        for (const Engine::Ref<Engine::CanvasGroup>& ref : refs) {
            if (Engine::CanvasGroup* group = ref.Get()) {
                group->SetAlpha(visible ? 1.0f : 0.0f);
                group->SetInteractable(visible);
            }
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainCanvasGroupLoop);

void BM_IdleFrameWithRules(benchmark::State& state) {
    RulesScene scene(true);
    for (auto _ : state) {
        scene.runtime.Step(0.02f);
    }
}
BENCHMARK(BM_IdleFrameWithRules);

void BM_IdleFrameWithoutRules(benchmark::State& state) {
    RulesScene scene(false);
    for (auto _ : state) {
        scene.runtime.Step(0.02f);
    }
}
BENCHMARK(BM_IdleFrameWithoutRules);

} // namespace

BENCHMARK_MAIN();
