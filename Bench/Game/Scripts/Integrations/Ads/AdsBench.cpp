// The ads manager's cost as it grows with the placements it tracks: an idle frame of a ready manager
// with 1 and with 1,000 tracked placements (the aim: no more than 1.1 times apart), and one refresh
// of every tracked key against as many bare availability questions to the SDK (the aim: no more than
// 3 times the bare questions). An idle frame is well under a microsecond, so compare the two with
// --benchmark_enable_random_interleaving=true --benchmark_repetitions=10: run one after the other,
// the order alone moves them by several nanoseconds.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Game/Scripts/Integrations/Ads/AdsManager.h"
#include "Game/Scripts/Integrations/Core/IntegrationManager.h"
#include "Sdk/PublisherSdk/Advertising.h"
#include "Sdk/PublisherSdk/PublisherSdk.h"

using Game::Scripts::Integrations::NEW::AdsManager;
using Game::Scripts::Integrations::NEW::IntegrationManager;
using Sdk::Publisher::AdType;
using Sdk::Publisher::Advertising;

namespace {

// Every stand-in call is recorded: a fixed count of iterations bounds the recordings.
constexpr int kIterations = 300;

std::vector<std::string> Placements(int count) {
    std::vector<std::string> placements;
    for (int i = 0; i < count; ++i) {
        placements.push_back("offer_" + std::to_string(i));
    }
    return placements;
}

// A manager past the SDK's start and the first level, tracking the placements.
AdsManager* ReadyManager(const std::vector<std::string>& placements) {
    Advertising::Instance().SetTypeAvailable(AdType::RewardedVideo, true);
    Sdk::Publisher::PublisherSdk::Instance().ReportInitialized();
    auto* root = Engine::SceneObject::Create("Integrations");
    root->SetActive(false);
    root->AddComponent<IntegrationManager>();
    auto* manager = Engine::SceneObject::Create("Ads", root)->AddComponent<AdsManager>();
    root->SetActive(true);
    Tavrin::SceneManagement::Runtime::WorldGraphManager::Level().AfterLoad.Raise(nullptr, nullptr,
                                                                                 Engine::Scene{});
    const auto callback = AdsManager::ChangedCallback::Keyed(manager, [] {});
    for (const std::string& placement : placements) {
        manager->TrackAdAvailabilityChange(placement, static_cast<std::int32_t>(AdType::RewardedVideo),
                                           callback);
    }
    return manager;
}

void BM_IdleFrame(benchmark::State& state) {
    Engine::LogCapture quiet;
    Engine::Runtime runtime;
    ReadyManager(Placements(static_cast<int>(state.range(0))));
    for (int i = 0; i < 120; ++i) {
        runtime.Step(1.0f / 60.0f);
    }
    for (auto _ : state) {
        runtime.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_IdleFrame)->Arg(1)->Arg(1000)->Iterations(1000000);

void BM_UpdateAvailable(benchmark::State& state) {
    Engine::LogCapture quiet;
    Engine::Runtime runtime;
    AdsManager* manager = ReadyManager(Placements(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        manager->UpdateAvailable();
    }
}
BENCHMARK(BM_UpdateAvailable)->Arg(1000)->Iterations(kIterations);

void BM_BareIsAdAvailable(benchmark::State& state) {
    Engine::LogCapture quiet;
    Engine::Runtime runtime;
    const std::vector<std::string> placements = Placements(static_cast<int>(state.range(0)));
    auto& ads = Advertising::Instance();
    ads.SetTypeAvailable(AdType::RewardedVideo, true);
    for (auto _ : state) {
        for (const std::string& placement : placements) {
            benchmark::DoNotOptimize(ads.IsAdAvailable(AdType::RewardedVideo, placement));
        }
    }
}
BENCHMARK(BM_BareIsAdAvailable)->Arg(1000)->Iterations(kIterations);

} // namespace

BENCHMARK_MAIN();
