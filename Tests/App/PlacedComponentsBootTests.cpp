// The components the shipped content places, seen at work while the game program's autoplay plays.
#include <algorithm>
#include <any>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "../../App/LevelCompleter.h"
#include "BootSupport.h"
#include "Engine/Animation/Rig.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Engine.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Game/Scripts/Runtime/Characters/AnimationRiggingFootPlanter.h"
#include "Game/Scripts/Runtime/Characters/Enemies/LevelObjectAbSelector.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/PlayerCamera.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/PlayerWeaponController.h"
#include "Game/Scripts/Runtime/Chests/KeyDropPoint.h"
#include "Game/Scripts/Runtime/ColorSchemes/ColorOverride.h"
#include "Game/Scripts/Runtime/ColorSchemes/ColorSchemesManager.h"
#include "Game/Scripts/Runtime/Damage/Damage.h"
#include "Game/Scripts/Runtime/Damage/DefaultDamageDealer.h"
#include "Game/Scripts/Runtime/Effects/DripingBloodFX.h"
#include "Game/Scripts/Runtime/Effects/PlayerDamage.h"
#include "Game/Scripts/Runtime/Items/Saves/InventorySave.h"
#include "Game/Scripts/Runtime/Items/Saves/SavingExtentions.h"
#include "Game/Scripts/Runtime/Items/Weapons/Custom/MagnetBehaviour.h"
#include "Game/Scripts/Runtime/Items/Weapons/Gun/GunComponent.h"
#include "Game/Scripts/Runtime/Items/Weapons/WeaponItem.h"
#include "Game/Scripts/Runtime/Level/Actors/Cage.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"
#include "Game/Scripts/Runtime/Slowmo/Kills/KillsSlowmoManager.h"
#include "Game/Scripts/Runtime/Slowmo/SlowMotion.h"
#include "Game/Scripts/Runtime/UI/LoadingScreens/FadeScreen.h"
#include "Sdk/Presentation/ParticleTextEffect.h"
#include "Sdk/Presentation/ShineEffect.h"
#include "Sdk/Presentation/VirtualCamera.h"
#include "Support/TempStorage.h"

namespace {

using Game::Scripts::Runtime::Characters::Player;
using Game::Scripts::Runtime::Characters::PlayerWeaponController;
using Tavrin::SceneManagement::Runtime::SceneHandle;
using Tavrin::SceneManagement::Runtime::WorldGraphManager;

// Reads a field by its registered name through the engine's type information, which lets the tests
// reach fields with no accessor. The name must be one that Owner's type knows, as FindField's
// result is used directly. The value is returned as a copy, and a null from As gives a default T,
// which for a Ref is empty and fails the callers' checks.
template <typename Owner, typename T>
T FieldOf(Owner& c, const char* name) {
    const T* value = Engine::TypeOf<Owner>().FindField(name)->template As<T>(&c);
    return value ? *value : T{};
}

// Can be null while no player exists, so callers test the result. It is fetched anew at each use,
// because a player kept from one level may be gone in the next.
Player* LivePlayer() {
    return Player::Instance().GetValue().Get();
}

// Null without a player. The current gun is a separate question: callers check CurrentGun as well.
PlayerWeaponController* Weapons() {
    Player* player = LivePlayer();
    return player ? player->Owner()->Modules().Get<PlayerWeaponController>() : nullptr;
}

// The text, slider and fill the current gun shows.
struct GunDisplay {
    Engine::Text* clip = nullptr;
    Engine::Slider* slider = nullptr;
};

GunDisplay DisplayOf(Game::Scripts::Runtime::Items::Weapons::GunComponent& gun) {
    using Game::Scripts::Runtime::Items::Weapons::GunComponent;
    using Tavrin::Core::Runtime::Optional;
    GunDisplay display;
    // The clip text sits in an Optional around the Ref, hence the extra Value, while the slider is
    // a plain Ref. Either pointer may come out null, and Sample checks both before use.
    display.clip =
        FieldOf<GunComponent, Optional<Engine::Ref<Engine::Text>>>(gun, "_clipIndicator").Value.Get();
    display.slider = FieldOf<GunComponent, Engine::Ref<Engine::Slider>>(gun, "_slider").Get();
    return display;
}

// What the placed components were seen doing, frame by frame.
struct PlacedAtWork {
    // Names are added when a component is first seen doing its job and are not removed, so one
    // good frame in the whole run is enough. The test compares the set exactly: a missing name and
    // an unexpected one both fail.
    std::set<std::string> worked;
    std::set<std::string> clipTexts;
    std::set<std::string> cagesDroppingKeys;
    // Deaths reported by the sDied listener that have not yet been matched with slowed time.
    // Sample moves them into slowedKills, so at the end slowedKills equals the kill total if none
    // is left waiting.
    int pendingKills = 0;
    int slowedKills = 0;

    // Called once a frame after the runtime and the completer have stepped, so it sees the state
    // the frame ended with. Objects are looked up afresh in each call, since level loads replace
    // them.
    void Sample(Engine::Runtime& runtime) {
        using namespace Game::Scripts::Runtime;
        for (auto* planter : runtime.FindObjectsOfType<AnimationRiggingFootPlanter>()) {
            auto ik = FieldOf<AnimationRiggingFootPlanter, Engine::Ref<Engine::TwoBoneIKConstraint>>(
                *planter, "_footIK");
            // The foot target has to stand 0.06 above the ground point last hit, within 0.001:
            // with a hit at height 0.5 the target belongs at 0.56. The weight must be exactly 1,
            // so a frame in which the constraint is still blending does not count.
            Note("foot planter",
                 ik && ik->Weight() == 1 && ik->Target() &&
                     std::abs(ik->Target()->Position().y - planter->LastHitPoint().y - 0.06f) < 1e-3f);
        }
        for (auto* blood : runtime.FindObjectsOfType<Effects::DripingBloodFX>()) {
            auto splatters =
                FieldOf<Effects::DripingBloodFX, Engine::Ref<Engine::ParticleSystem>>(*blood, "_splatters");
            if (splatters) {
                for (const Engine::Particle& p : splatters->Particles()) {
                    // Compares the particle's rotation with (0, 1, 0) by distance, so small float
                    // differences pass.
                    Note("blood splatter", glm::length(p.rotation3D - Engine::Vector3(0, 1, 0)) < 1e-3f);
                }
            }
        }
        for (auto* word : runtime.FindObjectsOfType<Sdk::Presentation::ParticleTextEffect>()) {
            Note("particle word", word->Shown().size() >= 2);
        }
        for (auto* shine : runtime.FindObjectsOfType<Sdk::Presentation::ShineEffect>()) {
            Note("start control shine", shine->Location() > 0);
        }
        Player* player = LivePlayer();
        auto* playerCamera = player ? player->Owner()->Modules().Get<Characters::PlayerCamera>() : nullptr;
        for (auto* camera : runtime.FindObjectsOfType<Sdk::Presentation::VirtualCamera>()) {
            // The virtual camera counts when it follows and looks at the same targets as the live
            // player's camera module. Without a player nothing is noted, which keeps two empty
            // targets from passing as a match.
            Note("virtual camera", playerCamera && camera->Follow() == playerCamera->Follow() &&
                                       camera->LookAt() == playerCamera->LookAt());
        }
        if (PlayerWeaponController* weapons = Weapons(); weapons && weapons->CurrentGun()) {
            const GunDisplay display = DisplayOf(*weapons->CurrentGun());
            if (display.clip) {
                clipTexts.insert(display.clip->GetText());
            }
            // Both bounds are strict, so a slider resting at empty or full does not count; it has
            // to be seen part way, such as at 0.5.
            Note("gun slider", display.slider && display.slider->Value() > 0 && display.slider->Value() < 1);
        }
        for (auto* cage : runtime.FindObjectsOfType<Level::Cage>()) {
            auto point = FieldOf<Level::Cage, Engine::Ref<Chests::KeyDropPoint>>(*cage, "_keyDropPoint");
            // Goes from the cage to its drop point and on to that point's particle system; a
            // missing link on the way leaves null and the cage is passed over.
            auto* splash =
                point
                    ? FieldOf<Chests::KeyDropPoint, Engine::Ref<Engine::ParticleSystem>>(*point, "_splashFX")
                          .Get()
                    : nullptr;
            if (splash && splash->ParticleCount() > 0) {
                // The parent's name tells apart cages with the same name, as in "Section0/Cage0"
                // and "Section1/Cage0". Being a set, it holds a cage once however many frames its
                // splash lasts.
                cagesDroppingKeys.insert(cage->Owner().Parent()->Name() + "/" + cage->Owner().Name());
            }
        }
        // A kill starts slow motion at once: by the next look time runs slower.
        if (pendingKills > 0 && Slowmo::SlowMotion::Running() && Engine::Time::Scale() < 1) {
            // All waiting kills are credited together: two deaths in one frame add 2. A kill
            // during slow motion that is already running is credited at the next look as well.
            slowedKills += pendingKills;
            pendingKills = 0;
        }
    }
    void Note(const std::string& what, bool didItsWork) {
        if (didItsWork) {
            worked.insert(what);
        }
    }
};

class PlacedComponentsBootTest : public ::testing::Test {
protected:
    // The game program's default seed, whatever ran before in this process.
    PlacedComponentsBootTest() { Engine::Random::InitState(Engine::Random::DefaultSeed); }
    Engine::LogCapture log;
    TestSupport::TempStorage storage{"placed-components"};
};

TEST_F(PlacedComponentsBootTest, TheAutoplayRunShowsEveryPlacedComponentAtWorkInEachLevel) {
    using namespace Game::Scripts::Runtime;
    Engine::Runtime runtime(BootSupport::Settings());
    ASSERT_TRUE(runtime.Boot());
    // Returns -1, which no expected list contains, when there is not exactly one plain fade screen
    // or it has no canvas group. A broken setup thus fails the comparison instead of passing as a
    // hidden screen.
    auto fadeAlpha = [&runtime]() -> float {
        // The plain fade screen, not the transition screen built on it.
        auto screens = runtime.FindObjectsOfType<UI::FadeScreen>();
        // The search also returns objects of derived types, so the exact type is compared; a
        // dynamic_cast would let the transition screen through.
        std::erase_if(screens, [](UI::FadeScreen* s) { return typeid(*s) != typeid(UI::FadeScreen); });
        if (screens.size() != 1) {
            return -1;
        }
        auto* group = screens[0]->GetComponent<Engine::CanvasGroup>();
        return group ? group->Alpha() : -1;
    };
    // How the fade screen stands at the end of each frame in which a level load began, and in which
    // one ended: the screen's own listeners and these may be called in either order.
    std::vector<float> alphaBeforeLoad, alphaAfterLoad;
    // The load listeners just raise these counters. The frame loop brings them back to zero and
    // reads the alpha once the step is over, when the screen's own listeners have run too.
    int loadsBegun = 0, loadsEnded = 0;
    // Each level's props wear its own scheme; the barrels' stripes follow the A/B level rule.
    std::vector<std::string> schemeMismatches;
    std::set<std::vector<float>> boxColours;
    std::map<std::string, std::vector<bool>> stripes;
    WorldGraphManager::Level().BeforeLoad.Subscribe(&alphaBeforeLoad,
                                                    [&](WorldGraphManager*, SceneHandle*) { ++loadsBegun; });
    WorldGraphManager::Level().AfterLoad.Subscribe(&alphaAfterLoad, [&](WorldGraphManager*, SceneHandle* h,
                                                                        Engine::Scene) {
        ++loadsEnded;
        auto managers = runtime.FindObjectsOfType<ColorSchemes::ColorSchemesManager>();
        // Leaves the listener early, so such a level also adds no stripes entry.
        if (managers.size() != 1 || !managers[0]->Scheme()) {
            schemeMismatches.push_back(h->Name() + ": no colour schemes manager");
            return;
        }
        for (const auto& material : managers[0]->Scheme()->MaterialOverrides()) {
            for (const auto& property : material._propertyOverrides) {
                // The cast throws if the stored value is not a Color, so this check relies on the
                // schemes overriding nothing but colours.
                const auto wanted = std::any_cast<Engine::Color>(property->Value());
                const Engine::Color shown = material._material->GetColor(property->ShaderPropertyPath());
                // The fourth component is set to 0, so alpha is left out and just red, green and
                // blue have to agree.
                if (glm::length(glm::vec4(wanted.r - shown.r, wanted.g - shown.g, wanted.b - shown.b, 0)) >
                    1e-5f) {
                    schemeMismatches.push_back(h->Name() + ": " + material._material->Name());
                }
                if (material._material->Name() == "BoxMaterial") {
                    boxColours.insert({shown.r, shown.g, shown.b});
                }
            }
        }
        for (auto* selector : runtime.FindObjectsOfType<Characters::LevelObjectAbSelector>()) {
            auto visual = FieldOf<Characters::LevelObjectAbSelector, Engine::Ref<Engine::SceneObject>>(
                *selector, "_visualPoint");
            // Adds one entry per selector, in search order, and a missing visual counts as hidden.
            // A level without selectors gets no key at all, which is why the expected map can name
            // fewer levels than were played.
            stripes[h->Name()].push_back(visual && visual->ActiveSelf());
        }
    });
    std::vector<int> deathsAtWin, killsAtWin;
    WorldGraphManager::BeforeLevelCompletion().Subscribe(&deathsAtWin, [&](WorldGraphManager*, SceneHandle*,
                                                                           Engine::Scene) {
        auto managers = runtime.FindObjectsOfType<Slowmo::KillsSlowmoManager>();
        // Taken just before a level completes. Both lists grow by one entry per win, so equal
        // positions belong to the same level; -1 marks a level without exactly one manager and
        // cannot match a real kill count.
        deathsAtWin.push_back(managers.size() == 1 ? managers[0]->Deaths() : -1);
        killsAtWin.push_back(runtime.Assets()
                                 .Find<Tavrin::MVVM::Runtime::DataModelProperty<std::int32_t>>("level-kills")
                                 ->Value());
    });
    PlacedAtWork placed;
    Characters::DamagableCharacter::sDied.Subscribe(&placed,
                                                    [&](auto*, const auto&) { ++placed.pendingKills; });
    // The first level's first jump rides its authored path, whose top stands 2.2 m up.
    float highestInLevel1 = 0;
    int shots = 0;
    Items::Weapons::GunComponent::sShooted.Subscribe(&shots, [&] { ++shots; });
    {
        LevelCompleter completer(4);
        // Limits the run to 20000 steps, about 333 s of game time, in case the autoplay never
        // reaches the quit.
        for (int i = 0; i < 20000 && !runtime.QuitRequested(); ++i) {
            runtime.Step(1.0f / 60.0f);
            completer.Step(runtime);
            placed.Sample(runtime);
            // The handle is checked before its name is read, as there may be no level loaded.
            // Heights from other levels are ignored, so a higher jump there cannot hide a wrong
            // path in Level1.
            if (Player* player = LivePlayer(); player && WorldGraphManager::Level().Handle() &&
                                               WorldGraphManager::Level().Handle()->Name() == "Level1") {
                highestInLevel1 = std::max(highestInLevel1, player->GetTransform().Position().y);
            }
            // Pushes one reading per load event. The expected lists hold four values, one for each
            // level the completer plays.
            for (; loadsBegun > 0; --loadsBegun) {
                alphaBeforeLoad.push_back(fadeAlpha());
            }
            for (; loadsEnded > 0; --loadsEnded) {
                alphaAfterLoad.push_back(fadeAlpha());
            }
        }
        EXPECT_TRUE(completer.Finished());
        EXPECT_FALSE(completer.Failed());
    }
    // These events are reached through static functions and members, while the listeners capture
    // locals of this test by reference. Each is removed with the same address it was added under.
    WorldGraphManager::Level().BeforeLoad.Unsubscribe(&alphaBeforeLoad);
    WorldGraphManager::Level().AfterLoad.Unsubscribe(&alphaAfterLoad);
    WorldGraphManager::BeforeLevelCompletion().Unsubscribe(&deathsAtWin);
    Characters::DamagableCharacter::sDied.Unsubscribe(&placed);
    Items::Weapons::GunComponent::sShooted.Unsubscribe(&shots);

    EXPECT_EQ(alphaBeforeLoad, (std::vector<float>{1, 1, 1, 1})) << "the fade screen covers each level load";
    EXPECT_EQ(alphaAfterLoad, (std::vector<float>{0, 0, 0, 0})) << "and uncovers it once loaded";
    EXPECT_NEAR(highestInLevel1, 2.2f, 0.05f);
    EXPECT_TRUE(schemeMismatches.empty()) << ::testing::PrintToString(schemeMismatches);
    EXPECT_EQ(boxColours.size(), 4u) << "each level recolours the boxes its own way";
    // The level-object rule shows the stripes from the third level on ("2,1,false": two levels done).
    EXPECT_EQ(stripes, (std::map<std::string, std::vector<bool>>{{"Level2", {false}},
                                                                 {"Level3", {true, true, true, true}}}));
    EXPECT_EQ(deathsAtWin, killsAtWin) << "the slow-motion manager of each level heard every kill";
    const int kills = [&] {
        int n = 0;
        for (int k : killsAtWin) {
            n += k;
        }
        return n;
    }();
    // Guards the next check: with no kills at all, 0 slowed out of 0 would pass. The shot count
    // below is guarded in the same way.
    EXPECT_GT(kills, 0);
    EXPECT_EQ(placed.slowedKills, kills) << "every kill slowed time";
    EXPECT_GT(shots, 0);
    EXPECT_EQ(runtime.System<Engine::AudioSystem>().CountPlays("RopeGunShot"), shots) << "each shot sounds";
    // Two different texts show that the indicator changed during play and was not just filled in
    // once.
    EXPECT_GE(placed.clipTexts.size(), 2u) << ::testing::PrintToString(placed.clipTexts);
    EXPECT_EQ(placed.cagesDroppingKeys, (std::set<std::string>{"Section0/Cage0", "Section1/Cage0"}));
    EXPECT_EQ(placed.worked,
              (std::set<std::string>{"blood splatter", "foot planter", "gun slider", "particle word",
                                     "start control shine", "virtual camera"}));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
    runtime.Shutdown();
}

TEST_F(PlacedComponentsBootTest, AHitOnTheShippedPlayerFlashesItsDamageOverlayAndSaysSo) {
    Engine::Runtime runtime(BootSupport::Settings());
    ASSERT_TRUE(runtime.Boot());
    ASSERT_TRUE(BootSupport::RunUntilLevel(runtime));
    runtime.Step(1.0f / 60.0f);
    Player* player = LivePlayer();
    ASSERT_NE(player, nullptr);
    // The player's Owner is the character that holds its modules. The qualified call then picks
    // Engine::Component's Owner, the scene object, whose children can be searched by name.
    auto* overlay = player->Owner()->Engine::Component::Owner().FindChild("DamageOverlay");
    ASSERT_NE(overlay, nullptr);
    auto* group = overlay->GetComponent<Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // Has to be read before the hit; otherwise brightness left over from the start could be taken
    // for the flash.
    EXPECT_EQ(group->Alpha(), 0) << "settled before the first hit";
    const auto result = player->TakeDamage(
        Game::Scripts::Runtime::Damage(10, false, player->GetTransform().Position(),
                                       &Game::Scripts::Runtime::DefaultDamageDealer::Instance(), false));
    ASSERT_TRUE(result.Successful);
    // Read before the next step, so the line has to be written during TakeDamage itself. Exactly
    // one is expected, which also catches a listener that is attached twice.
    const auto lines = log.Texts(Engine::LogType::Log);
    EXPECT_EQ(
        std::count(lines.begin(), lines.end(), Game::Scripts::Runtime::Effects::PlayerDamage::DamagedLine),
        1);
    // Keeps the peak over 30 steps, half a second, because the flash rises and falls between the
    // two ends. The overlay must be back at exactly 0 within that time.
    float brightest = 0;
    for (int i = 0; i < 30; ++i) {
        runtime.Step(1.0f / 60.0f);
        brightest = std::max(brightest, group->Alpha());
    }
    EXPECT_GT(brightest, 0.3f) << "the overlay flashed";
    EXPECT_EQ(group->Alpha(), 0) << "and faded out again";
    runtime.Shutdown();
}

TEST_F(PlacedComponentsBootTest, TheHeavyGunsRopesCarryTheMagnetBeamWhileTheAutoplayWinsALevel) {
    using namespace Game::Scripts::Runtime;
    Engine::Runtime runtime(BootSupport::Settings());
    ASSERT_TRUE(runtime.Boot());
    ASSERT_TRUE(BootSupport::RunUntilLevel(runtime));
    runtime.Step(1.0f / 60.0f);
    auto* heavy = runtime.Assets().Find<Items::WeaponItem>("item-weapon-heavy-rope-gun");
    auto* inventory = runtime.Assets().Find<Items::InventorySave>("inventory-save");
    ASSERT_NE(heavy, nullptr);
    ASSERT_NE(inventory, nullptr);
    // Equipping goes through the inventory save, not the weapon controller, so the gun is looked
    // up after another frame, and the check shows that the change reached the player's hands.
    Items::SavingExtentions::Equip(*heavy, *inventory);
    runtime.Step(1.0f / 60.0f);
    ASSERT_NE(Weapons(), nullptr);
    ASSERT_NE(Weapons()->CurrentGun(), nullptr);
    // Compares the beginning of the name, since an instantiated object may carry a suffix such as
    // "(Clone)".
    EXPECT_TRUE(Weapons()->CurrentGun()->Owner().Name().starts_with("HeavyRopeGun"));
    std::set<int> frames;
    // Counts sightings, one per rope and frame, not separate beams: a single beam alive for 10
    // frames adds 10.
    int beams = 0;
    {
        LevelCompleter completer(1);
        for (int i = 0; i < 6000 && !runtime.QuitRequested(); ++i) {
            runtime.Step(1.0f / 60.0f);
            completer.Step(runtime);
            for (auto* rope : runtime.FindObjectsOfType<Rope>()) {
                // The cast gives null for a rope with another behaviour or with none, and such
                // ropes are skipped.
                if (auto* beam = dynamic_cast<Items::Weapons::Custom::MagnetBehaviour*>(
                        rope->CustomBehaviourInstance())) {
                    ++beams;
                    EXPECT_NE(beam->Line(), nullptr);
                    frames.insert(beam->FrameIndex());
                }
            }
        }
        EXPECT_TRUE(completer.Finished());
    }
    EXPECT_GT(beams, 0);
    // The sets must be equal, so each of the four indices has to turn up during the level, and an
    // index outside 0 to 3 fails too.
    EXPECT_EQ(frames, (std::set<int>{0, 1, 2, 3})) << "the beam cycles its four frames";
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
    runtime.Shutdown();
}

} // namespace
