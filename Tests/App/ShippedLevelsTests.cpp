/*
 * Loads each shipped level in a fresh runtime, advances it by one physics step and checks how it
 * is built, without playing it. Load brings up the wanted level through the WorldGraphManager;
 * Chain walks the sections from the start section, and its result feeds both the check of the
 * transitions and the check of where the boss stands. ExpectInsideTheirSections also notes in seen
 * which prop types turned up. That set grows over all levels, so the test can demand every listed
 * type at its end.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BootSupport.h"
#include "Engine/Engine.h"
#include "Engine/Physics/Colliders/Collider.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneHandles/SceneHandle.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraph/LinearResolver.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Boss.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Hostage.h"
#include "Game/Scripts/Runtime/Level/Actors/Cage.h"
#include "Game/Scripts/Runtime/Level/Actors/ILevelActor.h"
#include "Game/Scripts/Runtime/Level/Finish/FinishBehaviour.h"
#include "Game/Scripts/Runtime/Level/Finish/FinishHelicopterPattern.h"
#include "Game/Scripts/Runtime/Level/LevelSection.h"
#include "Game/Scripts/Runtime/Level/SectionsManager.h"
#include "Game/Scripts/Runtime/Level/Transitions/SectionTransition.h"
#include "Game/Scripts/Runtime/LevelThemes/ThemeAnchorObject.h"
#include "Game/Scripts/Runtime/SceneHandles/BossMarker.h"
#include "Game/Scripts/Runtime/UI/BossHealthBar.h"
#include "Support/TempStorage.h"

using Game::Scripts::Runtime::Characters::Boss;
using Game::Scripts::Runtime::Characters::Hostage;
using Game::Scripts::Runtime::Level::ILevelActor;
using Game::Scripts::Runtime::Level::LevelSection;
using Game::Scripts::Runtime::Level::SectionsManager;
using Game::Scripts::Runtime::LevelThemes::ThemeAnchorObject;
using Game::Scripts::Runtime::SceneHandles::BossMarker;
using Tavrin::SceneManagement::Runtime::SceneHandle;
using Tavrin::SceneManagement::Runtime::WorldGraphManager;

using BootSupport::RunUntilLevel;
using BootSupport::Settings;

namespace {

// What sets a level apart. ExpectKind reads it in both directions: hostages in progress, a boss
// marker and an enabled finish have to be present in the level of that kind and absent from the
// others. Enemies is the kind with none of the three.
enum class Kind { Enemies, Hostages, Boss, Finish };

struct ShippedLevel {
    // The id under which the asset store finds the SceneHandle; name is what that handle is
    // expected to call itself.
    const char* handle;
    const char* name;
    Kind kind;
};

// The row order is part of the data, because the test compares the names with the world graph's
// scenes as a sequence.
const ShippedLevel Levels[] = {
    {"sceneflow-handle-level1", "Level1", Kind::Enemies},
    {"sceneflow-handle-level2", "Level2", Kind::Hostages},
    {"sceneflow-handle-level3", "Level3", Kind::Boss},
    {"sceneflow-handle-level4", "Level4", Kind::Finish},
};

// The props and enemy kinds the shipped levels show between them, each at least once.
const char* const PropTypes[] = {
    "Game.Scripts.Runtime.Level.InteractiveEnvironment.ActivateLever",
    "Game.Scripts.Runtime.Level.InteractiveEnvironment.MovingWall",
    "Game.Scripts.Runtime.Level.InteractiveEnvironment.DamageDealer",
    "Game.Scripts.Runtime.Level.InteractiveEnvironment.SpikeWall",
    "Game.Scripts.Runtime.Level.InteractiveEnvironment.DeathWall",
    "Game.Scripts.Runtime.Level.InteractiveEnvironment.ExplosionObject",
    "Game.Scripts.Runtime.Level.InteractiveEnvironment.Drone",
    "Game.Scripts.Runtime.Level.InteractiveEnvironment.Box",
    "Game.Scripts.Runtime.Level.InteractiveEnvironment.Saw",
    "Game.Scripts.Runtime.Level.InteractiveEnvironment.Fan",
    "Game.Scripts.Runtime.Level.InteractiveEnvironment.IgnoreCollidersSetup",
    "Game.Scripts.Runtime.Level.InteractiveEnvironment.CollisionSoundInvoker",
    "Game.Scripts.Runtime.Level.InteractiveEnvironment.ObjectResizer",
    "Game.Scripts.Runtime.Level.InteractiveEnvironment.RaycastLenghtAdapter",
    "Game.Scripts.Runtime.Level.Cage",
    "Game.Scripts.Runtime.ExtendedCharacters.Glider.GliderCharacterController",
    "Game.Scripts.Runtime.ExtendedCharacters.Glider.Glider",
    "Game.Scripts.Runtime.ExtendedCharacters.Shield.ShieldCharacterController",
};

// Builds a path for failure messages by putting each parent's name in front until there is no
// parent left. A Box under Section1 under Level gives "Level/Section1/Box".
std::string Where(const Engine::Component& c) {
    std::string path = c.Owner().Name();
    for (const Engine::SceneObject* o = c.Owner().Parent(); o; o = o->Parent()) {
        path = o->Name() + "/" + path;
    }
    return path;
}

// The sections from the start section along their transitions.
std::vector<LevelSection*> Chain(LevelSection* start) {
    // Holds each section once, as the walk stops at the first one already listed: transitions from
    // A to B and back to A give A, B and do not loop forever. A null start gives an empty chain.
    std::vector<LevelSection*> chain;
    for (LevelSection* s = start; s && std::find(chain.begin(), chain.end(), s) == chain.end();
         s = s->Transition() ? s->Transition()->ConnectedSection() : nullptr) {
        chain.push_back(s);
    }
    return chain;
}

class ShippedLevelsTest : public ::testing::Test {
protected:
    // Boots the game and loads the level; false when it does not come.
    bool Load(Engine::Runtime& runtime, const ShippedLevel& level) {
        if (!runtime.Boot() || !RunUntilLevel(runtime)) {
            return false;
        }
        auto* handle = runtime.Assets().Find<SceneHandle>(level.handle);
        if (!handle) {
            // The caller sees just a false from Load, so the missing handle is named here.
            ADD_FAILURE() << "no scene handle " << level.handle;
            return false;
        }
        // Booting already brings up a level of the game's own choice. If that happens to be the
        // wanted one, it is used as it is and no second load is started.
        if (WorldGraphManager::Level().Handle() != handle) {
            WorldGraphManager::CurrentManagerWithException().LoadLevel(handle);
            if (!RunUntilLevel(runtime)) {
                return false;
            }
        }
        // RunUntilLevel reports that some level is up, not which one, so the handle is compared
        // once more.
        return WorldGraphManager::Level().Handle() == handle;
    }

    // Every section joins the next by a transition that lands on the next one's stand point; the walk
    // from the start meets every section, and the last leads nowhere.
    static void ExpectChained(const std::vector<LevelSection*>& sections,
                              const std::vector<LevelSection*>& chain) {
        // The chain has no duplicates, so equal sizes mean that no section found in the level was
        // left out.
        EXPECT_EQ(chain.size(), sections.size()) << "sections the transitions never reach";
        // Written as i + 1 < size because size is unsigned: for an empty chain size() - 1 would
        // wrap to a huge number.
        for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
            SCOPED_TRACE(chain[i]->Owner().Name());
            auto* transition = chain[i]->Transition();
            // Fatal, as the pointer is used on the next lines; it ends this helper, and the test
            // goes on with its other checks.
            ASSERT_NE(transition, nullptr);
            EXPECT_TRUE(transition->Valid());
            ASSERT_NE(transition->Builder(), nullptr);
            // Compares pointers: the transition has to end on the very transform the next section
            // names as its stand point, not just at the same position.
            EXPECT_EQ(transition->Builder()->EndPoint(), chain[i + 1]->PlayerStandPoint());
            // Two null pointers would satisfy the comparison above, so null is ruled out
            // separately.
            EXPECT_NE(chain[i + 1]->PlayerStandPoint(), nullptr);
        }
        if (!chain.empty()) {
            // The last section may still carry a transition, provided it is not valid.
            EXPECT_FALSE(chain.back()->Transition() && chain.back()->Transition()->Valid());
        }
    }

    // Each actor below a section stands in its box after one physics step, and so does every prop. The
    // box only sees actors through colliders on their object or below it; others are never inside.
    void ExpectInsideTheirSections(const std::vector<LevelSection*>& sections) {
        for (LevelSection* section : sections) {
            SCOPED_TRACE(section->Owner().Name());
            const Engine::Bounds box = section->Bounds();
            const std::vector<ILevelActor*>& inside = section->CurrentActors();
            for (ILevelActor* actor : section->Owner().GetComponentsInChildren<ILevelActor>()) {
                // The search yields interface pointers; the cast leads to the component behind
                // each, which is needed for its owner and its path.
                auto* component = dynamic_cast<Engine::Component*>(actor);
                ASSERT_NE(component, nullptr);
                if (component->Owner().GetComponentsInChildren<Engine::Collider>().empty()) {
                    continue;
                }
                EXPECT_TRUE(std::find(inside.begin(), inside.end(), actor) != inside.end())
                    << Where(*component) << " is not in its section's box";
            }
            for (const char* typeName : PropTypes) {
                // Types are found by their registered name, so a renamed type or a misspelt entry
                // fails here by name and is not mistaken for a prop that no level shows.
                const Engine::TypeInfo* type = Engine::TypeRegistry::Instance().FindByName(typeName);
                ASSERT_NE(type, nullptr) << typeName;
                for (Engine::Component* prop : section->Owner().GetComponentsInChildren(*type)) {
                    // The prop's own position is what counts; parts of it may reach out of the
                    // box.
                    EXPECT_TRUE(box.Contains(prop->GetTransform().Position()))
                        << Where(*prop) << " stands outside its section's box";
                    // Noted even if the box check has just failed, since EXPECT does not return.
                    // The set answers whether the type occurs, not whether it stands well.
                    seen.insert(typeName);
                }
            }
        }
    }

    void ExpectKind(Engine::Runtime& runtime, const ShippedLevel& level,
                    const std::vector<LevelSection*>& chain) {
        auto managers = runtime.FindObjectsOfType<SectionsManager>();
        // Fatal, because managers[0] is read from here on.
        ASSERT_EQ(managers.size(), 1u);
        const bool hostages = managers[0]->IsHostageInProgress().GetValue();
        // Compares two truth values, so a hostage state in a level of another kind fails just as a
        // missing one does.
        EXPECT_EQ(hostages, level.kind == Kind::Hostages);
        auto all = runtime.FindObjectsOfType<Hostage>();
        if (level.kind == Kind::Hostages) {
            EXPECT_FALSE(all.empty());
        }
        for (Hostage* hostage : all) {
            EXPECT_NE(hostage->Cage(), nullptr) << Where(*hostage) << " has no cage";
        }
        BossMarker* marker = nullptr;
        // The type of marker tells TryGetProperty what to look for. The returned flag is the
        // result here; the pointer itself is not used afterwards.
        EXPECT_EQ(WorldGraphManager::Level().Handle()->TryGetProperty(marker), level.kind == Kind::Boss);
        auto bosses = runtime.FindObjectsOfType<Boss>();
        if (level.kind == Kind::Boss) {
            ASSERT_EQ(bosses.size(), 1u);
            // back() on an empty vector is undefined, so the chain is checked before the last
            // section is taken from it.
            ASSERT_FALSE(chain.empty());
            EXPECT_TRUE(bosses[0]->GetTransform().IsChildOf(&chain.back()->GetTransform()))
                << "the boss waits in the last section";
            EXPECT_EQ(runtime.FindObjectsOfType<Game::Scripts::Runtime::UI::BossHealthBar>(true).size(), 1u);
        } else {
            EXPECT_TRUE(bosses.empty());
        }
        // The helicopter takes the player out of the finish level only.
        using Game::Scripts::Runtime::Level::Finish::FinishBehaviour;
        using Game::Scripts::Runtime::Level::Finish::FinishHelicopterPattern;
        // Reads the manager's field through reflection. The name is a plain string that the
        // compiler cannot check, so renaming the field in SectionsManager means changing it here
        // too.
        const auto* slot =
            Engine::TypeOf<SectionsManager>()
                .FindField("_finishBehaviour")
                ->As<Tavrin::Core::Runtime::Optional<Engine::Ref<FinishBehaviour>>>(managers[0]);
        ASSERT_NE(slot, nullptr);
        // A slot that is switched off counts as no finish even if it still holds a reference; one
        // that is switched on but empty gives null as well.
        const FinishBehaviour* finish = slot->Enabled ? slot->Value.Get() : nullptr;
        EXPECT_EQ(finish != nullptr, level.kind == Kind::Finish);
        if (finish) {
            EXPECT_TRUE(finish->ValidBehaviour());
            // A dynamic_cast of null is null, so this fails for a missing pattern as well as for
            // one of another type.
            EXPECT_NE(dynamic_cast<FinishHelicopterPattern*>(finish->Pattern()), nullptr);
        }
        // Asked of every kind of level, as each of them has to offer places for a theme to fill.
        EXPECT_FALSE(runtime.FindObjectsOfType<ThemeAnchorObject>().empty());
    }

    Engine::LogCapture log;
    TestSupport::TempStorage storage{"shipped-levels"};
    // Filled by ExpectInsideTheirSections over all levels and read once after the last; it must
    // not be cleared between them, unlike log.
    std::set<std::string> seen;
};

TEST_F(ShippedLevelsTest, EachShippedLevelLoadsCleanlyWithOneStartAndItsSectionsChainedAroundTheirActors) {
    for (const ShippedLevel& level : Levels) {
        SCOPED_TRACE(level.name);
        // One capture serves the whole loop, so it is emptied to keep one level's messages from
        // being counted against the next.
        log.Clear();
        Engine::Runtime runtime(Settings());
        // Fatal for the whole test: if one level does not load, the levels after it are not tried.
        ASSERT_TRUE(Load(runtime, level));
        runtime.Step(0.02f); // one physics step of the loaded level
        // Once is enough, as table and graph do not change between passes. Comparing addresses
        // works because the loop variable is a reference into Levels and not a copy.
        if (&level == &Levels[0]) {
            // The table is the world graph's chain of levels.
            std::vector<std::string> chain, table;
            for (SceneHandle* handle : Tavrin::SceneManagement::Runtime::LinearResolver::CollectScenes(
                     WorldGraphManager::CurrentManagerWithException().CurrentGraph(), false)) {
                chain.push_back(handle->Name());
            }
            for (const ShippedLevel& row : Levels) {
                table.push_back(row.name);
            }
            EXPECT_EQ(chain, table);
        }
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0u)
            << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
        EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u)
            << ::testing::PrintToString(log.Texts(Engine::LogType::Exception));

        std::vector<LevelSection*> sections = runtime.FindObjectsOfType<LevelSection>();
        const auto starts = std::count_if(sections.begin(), sections.end(),
                                          [](LevelSection* s) { return s->StartSection(); });
        // Not fatal, so the code below copes with a wrong count: with no start section Chain gets
        // null and the size check fails as well, and with several the walk begins at the first one
        // found.
        EXPECT_EQ(starts, 1);
        auto start =
            std::find_if(sections.begin(), sections.end(), [](LevelSection* s) { return s->StartSection(); });
        const std::vector<LevelSection*> chain = Chain(start == sections.end() ? nullptr : *start);
        ExpectChained(sections, chain);
        ExpectInsideTheirSections(sections);
        ExpectKind(runtime, level, chain);
        runtime.Shutdown();
    }
    // Checked after the loop because a single level need not show every prop; together they must.
    for (const char* typeName : PropTypes) {
        EXPECT_TRUE(seen.contains(typeName)) << "no shipped level shows " << typeName;
    }
}

} // namespace
