/*
 * Times property writes with different numbers of listeners, and the capture, restore and JSON
 * round trip of a whole model. The property and model benchmarks first build a Runtime and create
 * their objects through its Assets(), while PlainFieldWrite needs no runtime and gives the
 * baseline for a write. Listeners are Sink objects that only count calls, so the write figures are
 * mostly change check and dispatch. The model benchmarks share BuildModel, which runs before the
 * timed loop and fills its members without notifying.
 */
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/CollectionProperties/CollectionProperties.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"

namespace {

using namespace Tavrin::MVVM::Runtime;
using namespace Tavrin::MVVM::Runtime::Members;

// Has one handler for each event signature, both raising the same count. A listener subscribed to
// both events therefore counts two calls for one write.
struct Sink {
    int calls = 0;
    void OnVoid() { ++calls; }
    void OnChanged(const int&, const int&) { ++calls; }
};

// A write of a new value with N listeners on ValueChanged, and on VoidValueChanged too if asked.
void WriteWithListeners(benchmark::State& state, bool bothEvents) {
    // Turned off before the runtime is built, so that log output to stderr does not end up in the
    // figures.
    Engine::Log::SetStderrEnabled(false);
    Engine::Runtime runtime;
    auto* p = runtime.Assets().Create<IntProperty>("P");
    // Sized once, since the subscriptions keep the address of each element. A range of 0 gives an
    // empty vector, and the write is then timed with nobody listening.
    std::vector<Sink> sinks(static_cast<std::size_t>(state.range(0)));
    for (Sink& s : sinks) {
        // With ten sinks and both events there are twenty subscriptions, ten on each event.
        if (bothEvents) {
            p->VoidValueChanged().Subscribe<&Sink::OnVoid>(&s);
        }
        p->ValueChanged().Subscribe<&Sink::OnChanged>(&s);
    }
    int v = 0;
    for (auto _ : state) {
        // The increment comes before the write, so the first value is 1 and each later one differs
        // from the value held. A repeated value would measure the path of PropertyEqualWrite
        // instead.
        p->SetValue(++v);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(sinks.data());
}

void PropertyWrite(benchmark::State& state) {
    WriteWithListeners(state, false);
}
BENCHMARK(PropertyWrite)->Arg(0)->Arg(1)->Arg(10);

void PropertyWriteBothEvents(benchmark::State& state) {
    WriteWithListeners(state, true);
}
BENCHMARK(PropertyWriteBothEvents)->Arg(1)->Arg(10);

// The floor: a plain field with the change check and, with a listener, one std::function call. The
// field sits behind a pointer the compiler cannot see through, so the writes are not folded away.
void PlainFieldWrite(benchmark::State& state) {
    struct Field {
        int value = 0;
        std::function<void(const int&, const int&)> changed;
    };
    Field storage;
    Field* field = &storage;
    benchmark::DoNotOptimize(field);
    Sink sink;
    // With a range of 0 the function stays empty, the test before the call fails, and the write is
    // only a compare and a store.
    if (state.range(0) > 0) {
        field->changed = [&sink](const int& a, const int& b) { sink.OnChanged(a, b); };
    }
    int v = 0;
    for (auto _ : state) {
        const int next = ++v;
        if (field->value != next) {
            // The old value is copied before the store because the callback takes both. By the
            // time it runs, the field already holds the new value.
            const int old = field->value;
            field->value = next;
            if (field->changed) {
                field->changed(old, next);
            }
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(sink.calls);
}
BENCHMARK(PlainFieldWrite)->Arg(0)->Arg(1);

// A write of the value already held.
void PropertyEqualWrite(benchmark::State& state) {
    // Relies on a new IntProperty holding 0, so that SetValue(0) is an equal write from the first
    // iteration on.
    Engine::Runtime runtime;
    auto* p = runtime.Assets().Create<IntProperty>("P");
    Sink s;
    p->ValueChanged().Subscribe<&Sink::OnChanged>(&s);
    for (auto _ : state) {
        p->SetValue(0);
    }
}
BENCHMARK(PropertyEqualWrite);

// A model of 100 saved members: 40 integers, 20 floats, 20 texts, 10 booleans, 10 integer lists.
DataModel* BuildModel(Engine::Runtime& runtime) {
    auto& assets = runtime.Assets();
    DataModel* model = assets.Create<DataModel>("Bench");
    for (int i = 0; i < 100; ++i) {
        // Each branch needs the concrete type to set its value, then leaves a base pointer here so
        // that one AddMember call serves all kinds.
        DataModelMember* m = nullptr;
        // The index picks the type and also makes the value: 45 becomes the float 22.5, 65 the
        // text "text-65", 82 the boolean true and 95 the list 95, 96, 97.
        if (i < 40) {
            auto* p = assets.Create<IntProperty>();
            p->SetSaveStateFlag(true);
            p->SetValueWithoutNotify(i);
            m = p;
        } else if (i < 60) {
            auto* p = assets.Create<FloatProperty>();
            p->SetSaveStateFlag(true);
            p->SetValueWithoutNotify(i * 0.5f);
            m = p;
        } else if (i < 80) {
            auto* p = assets.Create<StringProperty>();
            p->SetSaveStateFlag(true);
            p->SetValueWithoutNotify("text-" + std::to_string(i));
            m = p;
        } else if (i < 90) {
            auto* p = assets.Create<BoolProperty>();
            p->SetSaveStateFlag(true);
            p->SetValueWithoutNotify(i % 2 == 0);
            m = p;
        } else {
            auto* p = assets.Create<IntCollectionProperty>();
            p->SetSaveStateFlag(true);
            p->SetValueWithoutNotify(std::vector<int>{i, i + 1, i + 2});
            m = p;
        }
        model->AddMember(m);
    }
    return model;
}

void ModelGetState(benchmark::State& state) {
    Engine::Runtime runtime;
    DataModel* model = BuildModel(runtime);
    for (auto _ : state) {
        // The records are built and destroyed inside the iteration, so their allocation and
        // release are part of the figure.
        auto records = model->GetState();
        benchmark::DoNotOptimize(records.data());
    }
}
BENCHMARK(ModelGetState);

// Restores a state equal to the current one (every member compares, nothing changes), then one
// where every member changes.
void ModelSetStateUnchanged(benchmark::State& state) {
    Engine::Runtime runtime;
    DataModel* model = BuildModel(runtime);
    // Taken once from the model that is then restored, so the loop times SetState alone.
    const auto records = model->GetState();
    for (auto _ : state) {
        model->SetState(records);
    }
}
BENCHMARK(ModelSetStateUnchanged);

void ModelSetStateChanged(benchmark::State& state) {
    Engine::Runtime runtime;
    DataModel* model = BuildModel(runtime);
    // Filled before timing with the guid and data of each record, so that the loop does not pay
    // for GetState.
    std::vector<DataModel::MemberSave> records;
    for (const auto& r : model->GetState()) {
        records.push_back({r.guid, r.data});
    }
    for (auto _ : state) {
        // Alternates between the records and the defaults, so every member changes each time.
        model->SetState(records);
        model->SetDefaultState();
    }
    // One iteration does two restores, so 1,000 iterations are reported as 2,000 items and the
    // rate is per restore.
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(ModelSetStateChanged);

// The text is read back into the model that wrote it. The figure covers both directions together,
// including the making of the string.
void ModelJsonRoundTrip(benchmark::State& state) {
    Engine::Runtime runtime;
    DataModel* model = BuildModel(runtime);
    for (auto _ : state) {
        const std::string json = model->SerializeAsJSON(false);
        model->DeserializedAsJSON(json);
    }
}
BENCHMARK(ModelJsonRoundTrip);

} // namespace

BENCHMARK_MAIN();
