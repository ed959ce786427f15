// Frame times of a shipped level booted as the game program boots it (every area linked, the shipped
// content, a save folder of its own), played to its win by the game program's autoplay or left to
// itself after its start with nobody at the controls. The argument is the level's place in the play
// order: a run of its own wins the earlier levels through the autoplay first, and the measured run
// goes on from that save as a second start of the game does, so the level wears the theme it has in
// play. Every frame (runtime step plus autoplay step) is timed alone from the first frame after the
// level is loaded, so that the median shows the steady cost and the 99th percentile the spikes. The
// aim is a median of 2 ms and a 99th percentile of 5 ms on one core.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Engine.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/SaveSystem.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"
#include "Game/Scripts/Runtime/UI/LevelStartButton.h"
#include "LevelCompleter.h"
#include "Support/TempStorage.h"

using Tavrin::SceneManagement::Runtime::WorldGraphManager;

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kStep = 1.0f / 60.0f;
constexpr int kShippedLevels = 4;
// Bounds every run, the earlier levels' together included; the autoplay's own budgets end a stuck
// level sooner.
constexpr long kMaxFrames = 20000;
// Ten seconds of game time.
constexpr long kIdleFrames = 600;

Engine::RuntimeSettings ShippedContent() {
    Engine::RuntimeSettings s;
    s.contentRoot = TV_CONTENT_DIR;
    return s;
}

// This thread's processor time: on a shared machine the wall time also holds the time the thread
// was not running, which shows in the spikes.
double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

bool LevelReady() {
    return WorldGraphManager::Level().Loaded() && !WorldGraphManager::IsLoading();
}

// What went wrong in a run, or empty.
std::string RunError(const Engine::Runtime& runtime, const LevelCompleter& completer,
                     const Engine::LogCapture& log) {
    for (Engine::LogType type : {Engine::LogType::Exception, Engine::LogType::Error}) {
        if (log.Count(type) > 0) {
            return log.Texts(type).front();
        }
    }
    if (completer.Failed() || !completer.Finished()) {
        return "the autoplay did not finish";
    }
    if (runtime.SceneLoadFailures() > 0) {
        return "a scene failed to load";
    }
    return {};
}

// Boots, wins `levels` levels through the autoplay and shuts down, which saves where the next start
// goes on.
std::string WinLevels(long levels, const Engine::LogCapture& log) {
    Engine::Runtime runtime(ShippedContent());
    if (!runtime.Boot()) {
        return "the shipped content did not boot";
    }
    LevelCompleter completer(levels);
    for (long i = 0; i < kMaxFrames && !runtime.QuitRequested(); ++i) {
        runtime.Step(kStep);
        completer.Step(runtime);
    }
    std::string error = RunError(runtime, completer, log);
    runtime.Shutdown();
    if (error.empty() && !Tavrin::Saving::Runtime::SaveSystem::LastSaveComplete()) {
        error = "the closing save left saves unwritten";
    }
    return error;
}

// Taps the loaded level's start control, as a player (and the autoplay) does; the error, or empty.
std::string StartLevel(Engine::Runtime& runtime) {
    auto starts = runtime.FindObjectsOfType<Game::Scripts::Runtime::UI::LevelStartButton>();
    auto* rect = starts.empty() ? nullptr : starts.front()->GetComponent<Engine::RectTransform>();
    if (!rect) {
        return "the level shows no start control";
    }
    const Engine::Rect area = rect->WorldRect();
    runtime.System<Engine::InputSystem>().Click({area.x + area.width * 0.5f, area.y + area.height * 0.5f});
    return {};
}

// The scene's size, read between the timed frames.
struct Peaks {
    int bodies = 0;
    int joints = 0;
    int ropes = 0;

    void Sample(const Engine::Runtime& runtime) {
        const Engine::PhysicsStats stats = Engine::PhysicsWorld::Current().Stats();
        bodies = std::max(bodies, stats.bodies);
        joints = std::max(joints, stats.joints);
        int tied = 0;
        for (const auto* rope : runtime.FindObjectsOfType<Game::Scripts::Runtime::Rope>()) {
            tied += rope->IsFiniteConnection() ? 1 : 0;
        }
        ropes = std::max(ropes, tied);
    }
};

// The nearest-rank percentile of sorted frame times.
double Percentile(const std::vector<double>& sorted, double p) {
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

// Median, 99th percentile and maximum under the given prefix.
void ReportTimes(benchmark::State& state, const std::string& prefix, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const std::size_t n = ms.size();
    state.counters[prefix + "median_ms"] = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    state.counters[prefix + "p99_ms"] = Percentile(ms, 0.99);
    state.counters[prefix + "max_ms"] = ms.back();
}

void Report(benchmark::State& state, const std::vector<double>& ms, const std::vector<double>& cpuMs,
            const Peaks& peaks) {
    ReportTimes(state, "", ms);
    ReportTimes(state, "cpu_", cpuMs);
    state.counters["frames"] = static_cast<double>(ms.size());
    state.counters["bodies_max"] = peaks.bodies;
    state.counters["joints_max"] = peaks.joints;
    state.counters["ropes_max"] = peaks.ropes;
}

void PlayLevel(benchmark::State& state, bool autoplay) {
    const long level = state.range(0);
    Engine::LogCapture log;
    TestSupport::TempStorage save{"level-bench"};
    std::vector<double> ms;
    std::vector<double> cpuMs;
    ms.reserve(kMaxFrames);
    cpuMs.reserve(kMaxFrames);
    Peaks peaks;
    for (auto _ : state) {
        if (level > 1) {
            if (const std::string error = WinLevels(level - 1, log); !error.empty()) {
                state.SkipWithError(("winning the earlier levels: " + error).c_str());
                return;
            }
        }
        Engine::Runtime runtime(ShippedContent());
        if (!runtime.Boot()) {
            state.SkipWithError("the shipped content did not boot");
            return;
        }
        // Nobody plays the idle level: a completer with nothing to do keeps the timed frame the same.
        LevelCompleter completer(autoplay ? 1 : 0);
        std::string name;
        double loadedAt = 0;
        bool started = autoplay;
        std::string startError;
        for (long i = 0; i < kMaxFrames && !runtime.QuitRequested(); ++i) {
            const double cpuBegin = ThreadMs();
            const Clock::time_point begin = Clock::now();
            runtime.Step(kStep);
            completer.Step(runtime);
            const Clock::time_point end = Clock::now();
            const double cpuEnd = ThreadMs();
            if (!name.empty()) {
                ms.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
                cpuMs.push_back(cpuEnd - cpuBegin);
                peaks.Sample(runtime);
                if (!autoplay && static_cast<long>(ms.size()) >= kIdleFrames) {
                    break;
                }
            } else if (LevelReady()) {
                name = WorldGraphManager::Level().Handle()->Name();
                loadedAt = Engine::Time::FixedNow();
            }
            // Nobody plays it, but it is started as the autoplay starts it: a tap on its start control
            // after a physics step of the loaded level.
            if (!autoplay && !started && !name.empty() && Engine::Time::FixedNow() > loadedAt) {
                started = true;
                startError = StartLevel(runtime);
                if (!startError.empty()) {
                    break;
                }
            }
        }
        std::string error = startError.empty() ? RunError(runtime, completer, log) : startError;
        if (error.empty() && ms.empty()) {
            error = "the level did not load";
        }
        runtime.Shutdown();
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        double total = 0;
        for (double frame : ms) {
            total += frame;
        }
        state.SetIterationTime(total / 1000);
        state.SetLabel(name);
    }
    Report(state, ms, cpuMs, peaks);
}

void BM_LevelAutoplay(benchmark::State& state) {
    PlayLevel(state, true);
}
void BM_LevelIdle(benchmark::State& state) {
    PlayLevel(state, false);
}

// One run per level, timed by its frames alone.
void ShippedLevels(benchmark::internal::Benchmark* bench) {
    bench->ArgName("level")
        ->DenseRange(1, kShippedLevels)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_LevelAutoplay)->Apply(ShippedLevels);
BENCHMARK(BM_LevelIdle)->Apply(ShippedLevels);
BENCHMARK_MAIN();
