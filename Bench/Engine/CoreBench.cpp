// Costs of the engine core's hot paths, each against the plainest equivalent.
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>

#include "Engine/Engine.h"

using namespace Engine;

namespace {

// The update does next to nothing, so the time measured is that of reaching it. The value field
// plays no part there; it gives the scene loader a number to fill in.
struct Ticker : Component {
    int ticks = 0;
    float value = 0;
    void OnUpdate() override { ++ticks; }
};
// The registered name is what the generated scene puts in "$type", so the two must change
// together.
ENGINE_REFLECT(Ticker) {
    type.Name("Bench.Ticker").Base<Component>().Field("value", &Ticker::value);
}

// Second component of each generated object, adding a whole number and a string to what the loader
// has to set.
struct Payload : Component {
    int amount = 0;
    std::string label;
};
ENGINE_REFLECT(Payload) {
    type.Name("Bench.Payload")
        .Base<Component>()
        .Field("amount", &Payload::amount)
        .Field("label", &Payload::label);
}

// Shared by all benchmarks here, so their items per second can be compared: each iteration handles
// this many components, routines or scene objects.
constexpr int kCount = 10000;

struct Quiet {
    Quiet() { Log::SetStderrEnabled(false); }
};
// Built before main runs, so log output is off before the first benchmark starts.
Quiet quiet;

// Per-frame dispatch through the runtime: only the update list runs (no physics, no routines).
void BM_FrameDispatch(benchmark::State& state) {
    Runtime rt;
    for (int i = 0; i < kCount; ++i) {
        SceneObject::Create("t")->AddComponent<Ticker>();
    }
    // One step outside the timed loop, so that first-frame work for the new components is not
    // counted.
    rt.Step(0.0f);
    rt.TimeData().fixedDelta = 1e9f; // keep physics steps out of the figure
    for (auto _ : state) {
        rt.Step(0.0f);
    }
    // Turns the time of a whole step into a rate per component: 3 iterations count as 30000 items.
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FrameDispatch);

// The same virtual calls over a plain vector: the floor.
void BM_PlainVirtualLoop(benchmark::State& state) {
    Runtime rt;
    // Held as base pointers so that the call below goes through the virtual function, as a
    // dispatcher's would.
    std::vector<Component*> list;
    for (int i = 0; i < kCount; ++i) {
        list.push_back(SceneObject::Create("t")->AddComponent<Ticker>());
    }
    for (auto _ : state) {
        for (auto* c : list) {
            c->OnUpdate();
        }
        // Makes the compiler treat the tick counters as read, so it cannot merge or drop the
        // increments between iterations.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_PlainVirtualLoop);

struct RoutineHost : Component {};

// Never finishes: each resume adds one and suspends until the next frame, so a step resumes each
// routine once. The counter is reached through a pointer and must outlive the resumes.
Routine Forever(int* counter) {
    for (;;) {
        ++*counter;
        co_await Wait::NextFrame();
    }
}

void BM_RoutineResume(benchmark::State& state) {
    Runtime rt;
    auto* host = SceneObject::Create("h")->AddComponent<RoutineHost>();
    int counter = 0;
    for (int i = 0; i < kCount; ++i) {
        host->StartRoutine(Forever(&counter));
    }
    rt.TimeData().fixedDelta = 1e9f;
    for (auto _ : state) {
        rt.Step(0.0f);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_RoutineResume);

std::filesystem::path SceneFile() {
    // Written once per process, on the first call, and shared by both scene benchmarks; a file
    // left by an earlier run is overwritten.
    static std::filesystem::path file = [] {
        auto dir = std::filesystem::temp_directory_path() / "tv_bench_content" / "Scenes";
        std::filesystem::create_directories(dir);
        nlohmann::json objects = nlohmann::json::array();
        for (int i = 0; i < kCount; ++i) {
            // Object 3, for example, is named "o3", stands at (3, 0, 0) and carries a ticker with
            // value 1.5 and a payload with amount 3.
            objects.push_back({{"name", "o" + std::to_string(i)},
                               {"position", {i, 0, 0}},
                               {"components",
                                {{{"$type", "Bench.Ticker"}, {"value", i * 0.5}},
                                 {{"$type", "Bench.Payload"}, {"amount", i}, {"label", "item"}}}}});
        }
        auto path = dir / "Big.json";
        // The stream is a temporary, so it is closed at the end of this statement and the file is
        // complete before its path is handed out.
        std::ofstream(path) << nlohmann::json{{"objects", objects}}.dump();
        return path;
    }();
    return file;
}

void BM_LoadScene10k(benchmark::State& state) {
    // Fetched before the timed loop, so generating the file is not measured.
    const auto file = SceneFile();
    Runtime rt;
    for (auto _ : state) {
        Scene s = rt.LoadScene(file.string(), SceneLoadMode::Single);
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_LoadScene10k)->Unit(benchmark::kMillisecond);

// Reads and parses the same file without a runtime. Reading is inside the timed loop, so the gap
// to BM_LoadScene10k shows roughly what the engine adds on top of the JSON.
void BM_ParseSceneJsonOnly(benchmark::State& state) {
    const auto file = SceneFile();
    for (auto _ : state) {
        std::ifstream in(file);
        std::stringstream ss;
        ss << in.rdbuf();
        auto j = nlohmann::json::parse(ss.str());
        benchmark::DoNotOptimize(j);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_ParseSceneJsonOnly)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
