// The shipped templates and scenes, and the components each must carry where the game puts them.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "BootSupport.h"
#include "Engine/Engine.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweenRunner.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweenRunnerBase.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneHandles/SceneHandle.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEventData.h"
#include "Game/Scripts/Runtime/Characters/Enemies/LevelObjectAbSelector.h"
#include "Game/Scripts/Runtime/Chests/KeyDropPoint.h"
#include "Game/Scripts/Runtime/ColorSchemes/ColorSchemesManager.h"
#include "Game/Scripts/Runtime/Effects/PlayerDamage.h"
#include "Game/Scripts/Runtime/Items/Weapons/Custom/MagnetBehaviour.h"
#include "Game/Scripts/Runtime/Items/Weapons/Gun/GunComponent.h"
#include "Game/Scripts/Runtime/Level/Actors/Cage.h"
#include "Game/Scripts/Runtime/Level/Transitions/PathTransition.h"
#include "Game/Scripts/Runtime/Level/Transitions/SectionTransition.h"
#include "Game/Scripts/Runtime/Rope/Skin/RopeSkin.h"
#include "Game/Scripts/Runtime/UI/LoadingScreens/FadeScreen.h"
#include "Game/Scripts/Runtime/WorldsManagement/WorldsManager.h"
#include "Support/TempStorage.h"

using Tavrin::SceneManagement::Runtime::SceneHandle;
using Tavrin::SceneManagement::Runtime::WorldGraphManager;

namespace {

// What else a carried component must hold: empty when it does, else what it lacks.
using Check = std::function<std::string(Engine::Component&)>;

// One requirement of the table. Table() builds the rows, the test works out whether `where` is a
// template or a scene, and Expect() searches the roots found there and runs the check on each
// match.
struct Carried {
    // A template's GUID, or the name of a shipped scene.
    const char* where;
    // The object below the root that carries it; empty for anywhere below.
    const char* object;
    // The name the type registry knows the component by. It has to match exactly, and a name that
    // is not registered fails the row.
    const char* type;
    // At least this many.
    int count;
    // May be left empty with `{}` when being present is enough; Expect() tests for that before
    // calling it.
    Check check;
};

// Reads a field through the engine's type information, by its name as text. Renaming a field
// therefore still compiles and shows up here as null, which the callers report as something
// lacking.
template <typename Owner, typename T>
const T* FieldOf(Engine::Component& c, const char* name) {
    const Engine::FieldInfo* field = Engine::TypeOf<Owner>().FindField(name);
    return field ? field->As<T>(dynamic_cast<Owner*>(&c)) : nullptr;
}

// A reference field of the component that must be set.
template <typename Owner, typename T>
Check Set(const char* name) {
    // Only the pointer to the name is captured, so the text must outlive the check, as the
    // literals in the table do. A field that does not exist gives the same message as one that is
    // not set.
    return [name](Engine::Component& c) -> std::string {
        const T* value = FieldOf<Owner, T>(c, name);
        return value && *value ? "" : fmt::format("{0} is not set", name);
    };
}

// Looks at the clip indicator, the slider and the shot sound in that order and reports the first
// one lacking, so a gun with several gaps shows them one at a time.
std::string GunFeedback(Engine::Component& c) {
    using Game::Scripts::Runtime::Items::Weapons::GunComponent;
    using Tavrin::Core::Runtime::Optional;
    // An Optional has a switch beside its value, and both count: a reference that is set but
    // switched off is reported as missing.
    auto* clip = FieldOf<GunComponent, Optional<Engine::Ref<Engine::Text>>>(c, "_clipIndicator");
    if (!clip || !clip->Enabled || !clip->Value) {
        return "no clip indicator";
    }
    // This pointer leads to a bool, so the condition below asks first whether the field exists and
    // then whether it is true. The slider reference must be set as well.
    const bool* slider = FieldOf<GunComponent, bool>(c, "_useSliderFeedback");
    auto* sliderRef = FieldOf<GunComponent, Engine::Ref<Engine::Slider>>(c, "_slider");
    if (!slider || !*slider || !sliderRef || !*sliderRef) {
        return "no slider feedback";
    }
    using Sound = Optional<Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData>>;
    const Sound* sound = FieldOf<GunComponent, Sound>(c, "_shootSound");
    if (!sound || !sound->Enabled || !sound->Value.HasReference()) {
        return "no shot sound";
    }
    return "";
}

// The heavy gun fires the magnet beam.
std::string FiresTheMagnetBeam(Engine::Component& c) {
    using Game::Scripts::Runtime::Items::Weapons::GunComponent;
    // The heavy gun has to meet all the demands on an ordinary gun first, and their message is
    // passed on unchanged.
    const std::string feedback = GunFeedback(c);
    if (!feedback.empty()) {
        return feedback;
    }
    const Game::Scripts::Runtime::RopeSkin* skin = dynamic_cast<GunComponent&>(c).Skin();
    // Having the behaviour is not enough, as the skin must also have its use switched on. A null
    // behaviour makes the cast null, so it is reported like one of another type.
    return skin && skin->UseCustomBehaviour() &&
                   dynamic_cast<Game::Scripts::Runtime::Items::Weapons::Custom::MagnetBehaviour*>(
                       skin->CustomBehaviour())
               ? ""
               : "its skin has no magnet beam";
}

std::string CarriesThePlayer(Engine::Component& c) {
    using namespace Game::Scripts::Runtime::Level::Transitions;
    auto& transition = dynamic_cast<SectionTransition&>(c);
    // The cast also gives null for a transition without a builder, which keeps the call below from
    // going through a null pointer.
    if (!dynamic_cast<PathTransition*>(transition.Builder())) {
        return "its builder is not a path";
    }
    return transition.Builder()->CarriesThePlayer(c.GetTransform()) ? "" : "its path lacks the jump events";
}

// Each of these gets the two common rows at the end of Table(). The test takes the last character
// of a name as the level's number.
const char* const PlayScenes[] = {"Level1", "Level2", "Level3", "Level4"};

std::vector<Carried> Table() {
    using namespace Game::Scripts::Runtime;
    // An entry starts with a template's GUID or a scene's name, and several may share one. An
    // empty object name accepts the component at the root or anywhere below it, as for the two
    // cages of Level2.
    std::vector<Carried> rows = {
        {"player", "DamageOverlay", "Game.Scripts.Runtime.Effects.PlayerDamage", 1,
         Set<Effects::PlayerDamage, Engine::Ref<Tavrin::Tweening::Runtime::TweenRunner>>("_damageTween")},
        {"player", "VirtualCamera", "Game.Scripts.Runtime.Effects.PlayerCameraLink", 1, {}},
        {"humanoid-animation-rig", "", "AnimationRiggingFootPlanter", 2, {}},
        {"prefab-weapon-rope-gun", "", "Game.Scripts.Runtime.Items.Weapons.GunComponent", 1, GunFeedback},
        {"prefab-weapon-heavy-rope-gun", "", "Game.Scripts.Runtime.Items.Weapons.GunComponent", 1,
         FiresTheMagnetBeam},
        {"rope-magnet-behaviour", "", "Game.Scripts.Runtime.Items.Weapons.Custom.MagnetBehaviour", 1, {}},
        {"character-hit-fx", "Drips", "Game.Scripts.Runtime.Effects.DripingBloodFX", 1, {}},
        {"character-death-fx", "Word", "Game.Scripts.Runtime.Effects.ParticleRandomText", 1, {}},
        {"explosive-barrel", "", "Game.Scripts.Runtime.Characters.LevelObjectAbSelector", 1,
         Set<Characters::LevelObjectAbSelector, Engine::Ref<Engine::SceneObject>>("_visualPoint")},
        {"level-canvas", "StartButton", "Sdk.Presentation.ShineEffect", 1, {}},
        {"Start", "FadeScreen", "Game.Scripts.Runtime.UI.FadeScreen", 1,
         Set<UI::FadeScreen, Engine::Ref<Tavrin::Tweening::Runtime::TweenRunnerBase>>("_fadeIn")},
        {"Start", "LevelTransition", "Game.Scripts.Runtime.WorldsManagement.WorldsManager", 1,
         [](Engine::Component& c) -> std::string {
             // The size is tested before the first element is read, so an empty list gives the
             // message below and no access out of range. A second manager fails too.
             const auto& managers = dynamic_cast<WorldsManagement::WorldsManager&>(c).LevelsManagers();
             return managers.size() == 1 && managers[0] && managers[0]->Name() == "LevelsManager"
                        ? ""
                        : "it does not hold the levels manager";
         }},
        {"Level1", "Section0", "Game.Scripts.Runtime.Level.Transitions.SectionTransition", 1,
         CarriesThePlayer},
        {"Level2", "", "Game.Scripts.Runtime.Level.Cage", 2,
         Set<Level::Cage, Engine::Ref<Chests::KeyDropPoint>>("_keyDropPoint")},
        {"Level2", "", "Game.Scripts.Runtime.Effects.AdvancedParticleAttractor", 2, {}},
    };
    for (const char* scene : PlayScenes) {
        rows.push_back({scene, "", "Game.Scripts.Runtime.Slowmo.KillsSlowmoManager", 1, {}});
        rows.push_back({scene, "", "Game.Scripts.Runtime.ColorSchemes.ColorSchemesManager", 1,
                        Set<ColorSchemes::ColorSchemesManager, ColorSchemes::ColorScheme*>("_scheme")});
    }
    return rows;
}

class ShippedComponentsTest : public ::testing::Test {
protected:
    // Matches are added up over all the roots, so a count of 2 may be met by one component under
    // each of two roots. The assertion on the type leaves only this function, and the test goes on
    // with its next row.
    void Expect(const Carried& row, const std::vector<Engine::SceneObject*>& roots) {
        SCOPED_TRACE(fmt::format("{0} {1} {2}", row.where, row.object, row.type));
        const Engine::TypeInfo* type = Engine::TypeRegistry::Instance().FindByName(row.type);
        ASSERT_NE(type, nullptr);
        std::vector<Engine::Component*> found;
        for (Engine::SceneObject* root : roots) {
            const Engine::SceneObject* below = *row.object ? root->FindChild(row.object) : root;
            // The named object may be a root itself, which a search among the children of that
            // root does not return.
            if (!below && root->Name() == row.object) {
                below = root;
            }
            if (below) {
                for (Engine::Component* c : below->GetComponentsInChildren(*type, true)) {
                    found.push_back(c);
                }
            }
        }
        EXPECT_GE(static_cast<int>(found.size()), row.count);
        // The check runs on every match, not just on as many as the count asks for, so one badly
        // set up extra component fails the row.
        for (Engine::Component* c : found) {
            if (row.check) {
                const std::string lack = row.check(*c);
                EXPECT_TRUE(lack.empty()) << c->Owner().Name() << ": " << lack;
            }
        }
    }

    Engine::LogCapture log;
    TestSupport::TempStorage storage{"shipped-components"};
};

TEST_F(ShippedComponentsTest, EachShippedTemplateAndSceneCarriesTheComponentsTheGamePutsThere) {
    Engine::Runtime runtime(BootSupport::Settings());
    ASSERT_TRUE(runtime.Boot());
    ASSERT_TRUE(BootSupport::RunUntilLevel(runtime));
    const std::vector<Carried> table = Table();
    std::vector<std::string> scenes;
    for (const Carried& row : table) {
        // A name that finds no template is taken for a scene. A mistyped GUID therefore fails
        // later, in the scene loop: `playr` would look for the handle `sceneflow-handle-levelr`
        // and stop at the assertion on it.
        if (auto* prefab = runtime.Assets().Find<Engine::Prefab>(row.where)) {
            ASSERT_NE(prefab->Root(), nullptr) << row.where;
            Expect(row, {prefab->Root()});
        } else if (std::find(scenes.begin(), scenes.end(), row.where) == scenes.end()) {
            // Each scene is kept once, in order of first appearance: Start, then Level1 to Level4.
            // Its rows are checked together below, so no level has to be loaded again for each
            // row.
            scenes.push_back(row.where);
        }
    }
    // Scenes as the game loads them: the start scene stays, each level comes through the world graph.
    for (const std::string& name : scenes) {
        SCOPED_TRACE(name);
        if (name != "Start") {
            // The last character picks the handle, so `Level3` gives `sceneflow-handle-level3`.
            // This works only while level names end in a single digit.
            auto* handle =
                runtime.Assets().Find<SceneHandle>(std::string("sceneflow-handle-level") + name.back());
            ASSERT_NE(handle, nullptr);
            // The level that is already current is used as it stands. Another one takes further
            // steps to come in, so the frames must run before its scene is looked up.
            if (WorldGraphManager::Level().Handle() != handle) {
                WorldGraphManager::CurrentManagerWithException().LoadLevel(handle);
                ASSERT_TRUE(BootSupport::RunUntilLevel(runtime));
            }
        }
        const Engine::Scene scene = runtime.FindSceneByName(name);
        ASSERT_TRUE(scene.IsValid());
        for (const Carried& row : table) {
            // One side is a std::string, so this compares the text and not the pointers.
            if (row.where == name) {
                Expect(row, scene.RootObjects());
            }
        }
    }
    // Checked after the last scene, so an error logged during the boot or by any of the level
    // loads fails the test.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
    runtime.Shutdown();
}

} // namespace
