// One killing head hit through the level-income chain (five processors, popups collapsed and
// queued), against the same hit raised to a listener that only writes the same level money.

#include <memory>

#include <benchmark/benchmark.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Observers/IncomeProcessors/IncomeProcessorsObserver.h"

using namespace Game::Scripts::Runtime;
using namespace Game::Scripts::Runtime::Observers::IncomeProcessors;

namespace {

// Builds one chain entry and hands its ownership to the caller. The term is the same for every
// type, so entries differ only in their class and income.
template <typename T>
std::unique_ptr<T> Processor(int income) {
    auto p = std::make_unique<T>();
    p->SetIncome(income);
    p->SetTerm("Kill +");
    return p;
}

// The static local is built on the first call and then reused, so both benches raise the very same
// object and later iterations don't pay for its construction.
const DamageResult& HeadKill() {
    static const DamageResult result =
        DamageResult::Success(Damage(100, false, Engine::Vector3(0), nullptr, true), true, nullptr);
    return result;
}

void BM_IncomeChainHit(benchmark::State& state) {
    Engine::LogCapture quiet;
    Engine::Runtime runtime;
    auto* money = runtime.Assets().Create<Tavrin::MVVM::Runtime::Members::IntProperty>("level-money");
    auto* observer = Engine::SceneObject::Create("income")->AddComponent<IncomeProcessorsObserver>();
    observer->LevelMoney().SetReference(money);
    auto& chain = observer->DamageProcessors();
    chain.push_back(Processor<RegularDeathProcessor>(10));
    chain.push_back(Processor<HeadshotDeathProcessor>(5));
    chain.push_back(Processor<GrenadeKillProcessor>(5));
    chain.push_back(Processor<DroneDeathProcessor>(5));
    chain.push_back(Processor<TeamDeathProcessor>(5));
    // By now the money reference is set and all five processors are in the chain; hits are raised
    // only after this call.
    static_cast<GameObservers::GameObserver*>(observer)->Init(nullptr);
    for (auto _ : state) {
        Characters::DamagableCharacter::sDamaged.Raise(HeadKill());
        // The queue is reached through the class and outlasts a single hit, so without this it
        // could carry popups from one iteration into the next. The clearing is part of the timed
        // work.
        UI::IncomeProcessorsUI::Queue().clear();
        money->SetValue(0);
    }
}
BENCHMARK(BM_IncomeChainHit);

void BM_BareDamagedEvent(benchmark::State& state) {
    Engine::LogCapture quiet;
    Engine::Runtime runtime;
    auto* money = runtime.Assets().Create<Tavrin::MVVM::Runtime::Members::IntProperty>("level-money");
    int seen = 0;
    auto connection = Characters::DamagableCharacter::sDamaged.Connect(&seen, [&](const DamageResult&) {
        ++seen;
        // 15 is the regular death's 10 plus the headshot's 5 from the chain bench.
        money->SetValue(15);
    });
    for (auto _ : state) {
        Characters::DamagableCharacter::sDamaged.Raise(HeadKill());
        // The same reset as in the chain bench, so its cost falls on both sides of the comparison.
        money->SetValue(0);
    }
    benchmark::DoNotOptimize(seen);
}
BENCHMARK(BM_BareDamagedEvent);

} // namespace

BENCHMARK_MAIN();
