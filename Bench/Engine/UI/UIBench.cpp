// An idle frame with one canvas of 20 images, beside a growing number of objects that have nothing
// to do with the UI: the frame should not grow with them.
#include <benchmark/benchmark.h>

#include "Engine/Engine.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

using namespace Engine;

namespace {

void BM_IdleFrameWithCanvas(benchmark::State& state) {
    LogCapture quiet;
    Runtime runtime;
    runtime.TimeData().fixedDelta = 1e9f; // no physics steps in the figure
    auto* canvasObject = SceneObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    for (int i = 0; i < 20; ++i) {
        auto* image = SceneObject::Create("Image", canvasObject);
        image->AddComponent<RectTransform>()->SetSizeDelta({40, 40});
        image->AddComponent<Image>();
    }
    const int others = static_cast<int>(state.range(0));
    for (int i = 0; i < others; ++i) {
        SceneObject::Create("prop")->GetTransform().SetPosition({static_cast<float>(i), 0, 0});
    }
    runtime.Step(1.0f / 60);
    for (auto _ : state) {
        runtime.Step(1.0f / 60);
    }
    state.counters["objects"] = others + 21;
}
BENCHMARK(BM_IdleFrameWithCanvas)->Arg(0)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
