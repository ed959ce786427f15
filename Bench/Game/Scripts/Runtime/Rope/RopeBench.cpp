// Twenty tied ropes of ten segments with attraction on, at rest: one physics step (and its frame)
// through the rope components, against the same chains built directly on the engine's joints. Both
// first swing out for kSettle steps (the soft rope takes some 10 s to come to rest), so what is timed
// is a level's ropes once they hang still: asleep, where their islands let them.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/ContentLoader.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"
#include "Game/Scripts/Runtime/Rope/Components/RopeSegment.h"
#include "Game/Scripts/Runtime/Rope/Connections/ConnectionPoint.h"

using namespace Engine;
using namespace Game::Scripts::Runtime;

namespace {

constexpr float kStep = 0.02f;
constexpr int kRopes = 20;
constexpr int kSegments = 10;
constexpr int kSettle = 1000;

void BM_RopeComponents(benchmark::State& state) {
    LogCapture quiet;
    Runtime runtime;
    std::vector<std::pair<std::string, nlohmann::json>> files;
    for (const char* file : {"/Rope/RopeTemplates.json", "/Rope/RopeSkins.json"}) {
        const std::string path = std::string(TV_CONTENT_DIR) + file;
        files.emplace_back(path, ContentLoader::ReadJsonFile(path));
    }
    if (!runtime.Assets().LoadJson(files)) {
        state.SkipWithError("the shipped rope content did not load");
        return;
    }
    const auto* prefab = runtime.Assets().Find<Prefab>("rope-template");
    for (int r = 0; r < kRopes; ++r) {
        const Vector3 start(r * 1.0f, 5, 0);
        auto* a = SceneObject::Create("anchorA");
        a->GetTransform().SetPosition(start);
        auto* b = SceneObject::Create("anchorB");
        b->GetTransform().SetPosition(start + Vector3(0, 0, 6));
        SceneObject* o = runtime.Instantiate(*prefab);
        // The pooled chain runs along the rope's -z: turn it so the chain lies from A to B, as the direct
        // one.
        o->GetTransform().SetPositionAndRotation(start, LookRotation(Vector3(0, 0, -1)));
        auto* rope = o->GetComponent<Rope>();
        rope->SetLength(kSegments - 1);
        rope->SetAttractionEnabled(true);
        rope->MakeConnection(
            Weapons::ConnectionPoint::Static(&a->GetTransform(), start, {0, 0, 1}),
            Weapons::ConnectionPoint::Static(&b->GetTransform(), start + Vector3(0, 0, 6), {0, 0, -1}), true);
    }
    for (int i = 0; i < kSettle; ++i) {
        runtime.Step(kStep);
    }
    for (auto _ : state) {
        runtime.Step(kStep);
    }
    int sleeping = 0;
    for (RopeSegment* segment : runtime.FindObjectsOfType<RopeSegment>()) {
        sleeping += segment->Rigidbody()->IsSleeping() ? 1 : 0;
    }
    state.counters["sleeping"] = sleeping;
}

// The engine physics bench's ropes: the same chains on the engine's joints, settings re-applied each step.
// keepAwake: the chains never sleep, as a pulling rope's never do.
void RopeChainsDirect(benchmark::State& state, bool keepAwake) {
    LogCapture quiet;
    Runtime runtime;
    std::vector<SpringJoint*> springs;
    for (int r = 0; r < kRopes; ++r) {
        const Vector3 start(r * 1.0f, 5, 0);
        auto* anchorA = SceneObject::Create("anchorA");
        anchorA->GetTransform().SetPosition(start);
        anchorA->AddComponent<Rigidbody>()->SetIsKinematic(true);
        auto* anchorB = SceneObject::Create("anchorB");
        anchorB->GetTransform().SetPosition(start + Vector3(0, 0, 6));
        Rigidbody* last = anchorB->AddComponent<Rigidbody>();
        last->SetIsKinematic(true);
        Rigidbody* previous = anchorA->GetComponent<Rigidbody>();
        for (int i = 0; i < kSegments; ++i) {
            auto* s = SceneObject::Create("segment");
            s->GetTransform().SetPosition(start + Vector3(0, 0, 0.6f * (i + 1)));
            auto* body = s->AddComponent<Rigidbody>();
            if (keepAwake) {
                body->SetSleepThreshold(0);
            }
            body->SetDrag(1);
            body->SetAngularDrag(1);
            s->AddComponent<SphereCollider>()->SetRadius(0.05f);
            auto tie = [&](Rigidbody* to) {
                auto* j = s->AddComponent<SpringJoint>();
                j->SetAutoConfigureConnectedAnchor(false);
                j->SetConnectedBody(to);
                j->SetSpring(200);
                j->SetDamper(50);
                springs.push_back(j);
            };
            tie(previous);
            if (i == kSegments - 1) {
                tie(last);
            }
            previous = body;
        }
    }
    auto step = [&] {
        for (SpringJoint* j : springs) {
            j->SetSpring(200);
            j->SetDamper(50);
            j->SetAnchor(Vector3(0));
        }
        runtime.Step(kStep);
    };
    for (int i = 0; i < kSettle; ++i) {
        step();
    }
    for (auto _ : state) {
        step();
    }
    int sleeping = 0;
    for (SpringJoint* j : springs) {
        sleeping += j->Owner().GetComponent<Rigidbody>()->IsSleeping() ? 1 : 0;
    }
    state.counters["sleeping"] = sleeping;
}

void BM_RopeChainsDirect(benchmark::State& state) {
    RopeChainsDirect(state, false);
}
void BM_RopeChainsDirectAwake(benchmark::State& state) {
    RopeChainsDirect(state, true);
}

} // namespace

BENCHMARK(BM_RopeComponents)->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RopeChainsDirect)->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RopeChainsDirectAwake)->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
