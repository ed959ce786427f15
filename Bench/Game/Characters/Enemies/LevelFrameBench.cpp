// One frame of a level-like scene, with its physics step: enemies from the shipped template with
// their shipped feedback bundle (health bars bound), a third of them ragdolled and the rest walking
// kinematically, ropes tying the ragdolled enemies to posts (taken in turn), the boss from its template
// linked to its bar. Arguments: enemies, ropes. A level's cost should grow with its content: the cost
// of one more enemy (or rope) stays the same from 10 to 100 enemies.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Content/ContentLoader.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/Canvas.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/TweenEngines.h"
#include "Game/Scripts/Runtime/Characters/Animations/AnimationsController.h"
#include "Game/Scripts/Runtime/Characters/Base/Character.h"
#include "Game/Scripts/Runtime/Characters/CharacterKinematicRagdoll.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Boss.h"
#include "Game/Scripts/Runtime/Characters/Feedbacks/CharacterHealthBar.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/ActiveRagdoll.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/RigController.h"
#include "Game/Scripts/Runtime/Damage/Damage.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"
#include "Game/Scripts/Runtime/Rope/Connections/ConnectionPoint.h"
#include "Game/Scripts/Runtime/UI/BossHealthBar.h"

using namespace Game::Scripts::Runtime;
using namespace Game::Scripts::Runtime::Characters;

namespace {

constexpr float kStep = 0.02f; // one frame, one physics step at the default fixed step

// The constructor builds the whole scene and lets it settle, so a finished object is ready to be
// timed. If the content does not load it returns early with loaded false and the counts at zero,
// so callers must check loaded first. The runtime is the first member and is therefore destroyed
// last.
struct LevelScene {
    Engine::Runtime runtime;
    bool loaded = false;
    int healthBars = 0;
    int walking = 0;
    int tiedRopes = 0;
    UI::BossHealthBar* bossBar = nullptr;

    LevelScene(int enemyCount, int ropeCount) {
        // A third, rounded down: 10 enemies give 3, 100 give 33. The minimum of 1 matters because
        // the ropes are dealt out with a remainder by this number, which must not be zero. Ropes
        // also need at least one enemy to be tied to.
        const int ragdolled = std::max(enemyCount / 3, 1);
        Tavrin::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
        std::vector<std::pair<std::string, nlohmann::json>> files;
        for (const char* file :
             {"/Characters/HumanoidAnimations.json", "/Characters/Humanoid.json", "/Characters/Enemy.json",
              "/Characters/Boss.json", "/Characters/CharacterFeedbacks.json", "/Rope/RopeTemplates.json",
              "/Rope/RopeSkins.json", "/Rope/RopePools.json", "/Models/PlayerPersistentData.json",
              "/ABTests/RemoteConfigModel.json"}) {
            const std::string path = std::string(TV_CONTENT_DIR) + file;
            // Each file is read and kept with its path first, so that LoadJson receives the whole
            // set in a single call.
            files.emplace_back(path, Engine::ContentLoader::ReadJsonFile(path));
        }
        loaded = runtime.Assets().LoadJson(files);
        if (!loaded) {
            return;
        }
        auto* floor = Engine::SceneObject::Create("floor");
        // A box 1 high centred at -0.5 puts its top at height 0, where the enemies stand. It
        // reaches from -30 to 50 along x and z, enough for the last of 100 enemies at z = 48.
        floor->GetTransform().SetPosition({10, -0.5f, 10});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({80, 1, 80});
        auto* canvas = Engine::SceneObject::Create("canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::SceneObject* bar =
            runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("boss-health-bar"), canvas);
        bossBar = bar->GetComponent<UI::BossHealthBar>();

        auto* holder = Engine::SceneObject::Create("section");
        // The parent is switched off while the enemies and the boss are created and placed, so
        // that they all become active together, already in position, when it is switched on.
        holder->SetActive(false);
        std::vector<Engine::SceneObject*> enemies;
        for (int i = 0; i < enemyCount; ++i) {
            Engine::SceneObject* o =
                runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("enemy"), holder);
            // Rows of six, 3 units apart, using whole-number division for the row: enemy 8 stands
            // at x = 6, z = 3.
            o->GetTransform().SetPosition({(i % 6) * 3.0f, 0, (i / 6) * 3.0f});
            enemies.push_back(o);
        }
        Engine::SceneObject* boss =
            runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("boss"), holder);
        // Beside the enemies' rows, however many there are.
        boss->GetTransform().SetPosition({-8, 0, 20});
        holder->SetActive(true);
        // Gives the newly activated objects one frame before the boss is started and the enemies
        // are hit or set walking.
        runtime.Step(kStep);

        boss->GetComponent<Boss>()->OnActorActivated();
        const auto* rope = runtime.Assets().Find<Engine::Prefab>("rope-template");
        for (int i = 0; i < enemyCount; ++i) {
            Engine::SceneObject* o = enemies[i];
            // The ragdolled enemies are the first ones in the list, which the rope loop below
            // relies on. With 30 enemies, 0 to 9 are hit and 10 to 29 walk.
            if (i < ragdolled) {
                // A hit makes it a ragdoll and shows its bar.
                (void)o->GetComponent<DamagableCharacter>()->TakeDamage(
                    Damage(5, true, o->GetTransform().Position(), nullptr, false));
            } else if (auto* animations = o->GetComponent<AnimationsController>()) {
                // An enemy without an animations controller is left as it is.
                animations->SetIsMoving(true);
            }
        }
        for (int r = 0; r < ropeCount; ++r) {
            // Each ragdolled enemy in turn gets one more rope, to a post of its own a little higher.
            Engine::SceneObject* o = enemies[r % ragdolled];
            // The whole-number division raises the post by 0.3 for each full round over the
            // ragdolled enemies. With 3 of them, rope 7 goes to enemy 1 in the third round, and
            // its post stands 1.5 to the side and 2.1 up.
            const Engine::Vector3 post =
                o->GetTransform().Position() +
                Engine::Vector3(1.5f, 1.5f + 0.3f * static_cast<float>(r / ragdolled), 0);
            auto* anchor = Engine::SceneObject::Create("post");
            anchor->GetTransform().SetPosition(post);
            anchor->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(0.2f));
            Engine::SceneObject* line = runtime.Instantiate(*rope);
            line->GetTransform().SetPosition(post);
            // Each link of this chain is used without a check, so the enemy template has to
            // provide a character, a ragdoll, a physics rig and a spine bone.
            Engine::Rigidbody* body = o->GetComponent<Character>()
                                          ->Ragdoll()
                                          ->PhysicsRig()
                                          ->FindBone(Engine::HumanBone::Spine)
                                          ->Rigidbody.Get();
            // One end is fixed to the post and the other follows the spine body from where it is
            // now. The two directions face each other along x, because the post stands on the
            // enemy's positive x side.
            line->GetComponent<Rope>()->MakeConnection(
                Weapons::ConnectionPoint::Static(&anchor->GetTransform(), post, {-1, 0, 0}),
                Weapons::ConnectionPoint::Dynamic(body, body->Position(), {1, 0, 0}), true);
        }
        // Past the boss's taunt and into a steady state.
        for (int i = 0; i < 100; ++i) {
            // A hundred steps of 0.02 are two simulated seconds, spent before any timing starts.
            runtime.Step(kStep);
        }
        // The counts are taken from the settled scene rather than from the arguments, so the
        // reported counters show what the timed frames really contain.
        for (Engine::SceneObject* o : enemies) {
            healthBars += o->GetComponentInChildren<CharacterHealthBar>(true) ? 1 : 0;
            auto* kinematic = o->GetComponent<CharacterKinematicRagdoll>();
            // Counts an enemy only if it has the component and its kinematic mode is still on, so
            // one that has left that mode is not reported as walking.
            walking += kinematic && kinematic->KinematicEnabled() ? 1 : 0;
        }
        for (Rope* r : runtime.FindObjectsOfType<Rope>()) {
            // Only ropes that report a finite connection count, so a total below the requested
            // number shows that some did not end up tied.
            tiedRopes += r->IsFiniteConnection() ? 1 : 0;
        }
    }
};

void BM_LevelFrame(benchmark::State& state) {
    Engine::LogCapture quiet;
    const int enemies = static_cast<int>(state.range(0));
    // Built before the loop, so loading, placing and settling are not part of the frame time.
    LevelScene scene(enemies, static_cast<int>(state.range(1)));
    if (!scene.loaded) {
        // Ends the run with an error instead of a figure, since an unloaded scene has no enemies,
        // ropes or boss bar to measure.
        state.SkipWithError("the shipped content did not load");
        return;
    }
    for (auto _ : state) {
        scene.runtime.Step(kStep);
    }
    state.counters["enemies"] = enemies;
    state.counters["walking"] = scene.walking;
    state.counters["healthBars"] = scene.healthBars;
    state.counters["tiedRopes"] = scene.tiedRopes;
    // Reports 0 both when there is no bar component and when the bar exists but is not linked to
    // the boss.
    state.counters["bossBarLinked"] = scene.bossBar && scene.bossBar->Linked() ? 1 : 0;
    state.counters["bodies"] = static_cast<double>(Engine::PhysicsWorld::Current().Stats().bodies);
}

} // namespace

// The product of the two lists gives six runs, from 10 enemies with 10 ropes to 100 with 50. The
// fixed count makes each run time the same 500 frames, or ten simulated seconds, so sizes are
// compared over equal stretches of the simulation.
BENCHMARK(BM_LevelFrame)
    ->ArgNames({"enemies", "ropes"})
    ->ArgsProduct({{10, 30, 100}, {10, 50}})
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
