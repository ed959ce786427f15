#include <glm/geometric.hpp>

#include "Game/Scripts/Runtime/Effects/AdvancedParticleAttractor.h"
#include "Game/Scripts/Runtime/Effects/DripingBloodFX.h"
#include "Game/Scripts/Runtime/Effects/ParticleRandomText.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/PropsTestSupport.h"
#include "Sdk/Presentation/ParticleTextEffect.h"

namespace PropsTests {
namespace {

using Game::Scripts::Runtime::Effects::AdvancedParticleAttractor;
using Game::Scripts::Runtime::Effects::DripingBloodFX;
using Game::Scripts::Runtime::Effects::ParticleRandomText;

class BloodTest : public PropsTest {
protected:
    BloodTest() {
        SceneObject* fx =
            Spawn({{"name", "Blood"},
                   {"components",
                    {{{"$type", "Engine.ParticleSystem"}, {"id", "drips"}, {"playOnCreate", false}},
                     {{"$type", "Game.Scripts.Runtime.Effects.DripingBloodFX"},
                      {"_drips", "drips"},
                      {"_splatters", "splatters"},
                      {"_maxParticles", 50}}}},
                   {"children",
                    {{{"name", "Splatters"},
                      {"id", "splatters"},
                      {"rotation", {{"euler", {0, 90, 0}}}},
                      {"components",
                       {{{"$type", "Engine.ParticleSystem"},
                         {"playOnCreate", false},
                         {"startLifetime", 100}}}}}}}});
        drips = fx->GetComponent<ParticleSystem>();
        splatters = fx->FindChild("Splatters")->GetComponent<ParticleSystem>();
        floor = Make("Floor", Vector3(0));
    }
    // Marks every splatter by its index, then lets `events` drips land on the floor facing up.
    void Land(int splatterCount, int events) {
        splatters->Clear();
        splatters->Emit(splatterCount);
        std::vector<Particle> all;
        splatters->GetParticles(all);
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i].rotation3D = Vector3(0, -1.0f - static_cast<float>(i), 0);
        }
        splatters->SetParticles(all, static_cast<int>(all.size()));
        for (int i = 0; i < events; ++i) {
            ParticleCollisionEvent e;
            e.normal = Vector3(0, 0, 1);
            drips->ReportCollision(*floor, e);
        }
    }
    // How many splatters were turned, checking they are the newest ones.
    int Turned() const {
        const std::vector<Particle>& all = splatters->Particles();
        int turned = 0;
        for (std::size_t i = all.size(); i-- > 0;) {
            if (all[i].rotation3D.y < 0) {
                break;
            }
            ++turned;
            // The normal in the splatters' own space: they are turned a quarter about y.
            EXPECT_NEAR(glm::distance(all[i].rotation3D, Vector3(-1, 0, 0)), 0, 1e-4f);
        }
        for (std::size_t i = 0; i + turned < all.size(); ++i) {
            EXPECT_EQ(all[i].rotation3D.y, -1.0f - static_cast<float>(i)) << "splatter " << i << " untouched";
        }
        return turned;
    }
    ParticleSystem* drips = nullptr;
    ParticleSystem* splatters = nullptr;
    SceneObject* floor = nullptr;
};

// Each landed drip turns one of the newest splatters; however many land, no index leaves the live
// splatters or the buffer of 50.
TEST_F(BloodTest, EachCollisionTurnsOneOfTheNewestSplattersAndNeverMore) {
    struct Row {
        int splatters;
        int events;
        int turned;
    };
    const Row rows[] = {{10, 3, 3}, {10, 40, 10}, {80, 5, 5}, {80, 120, 50}, {0, 7, 0}, {5, 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.splatters << " splatters, " << row.events << " events");
        Land(row.splatters, row.events);
        EXPECT_EQ(splatters->ParticleCount(), row.splatters) << "none lost";
        EXPECT_EQ(Turned(), row.turned);
        Frames(1);
    }
}

TEST_F(PropsTest, TheParticleWordPicksAnotherTextEachTimeItHasPlayed) {
    SceneObject* word = Spawn({{"name", "Word"},
                               {"components",
                                {{{"$type", "Engine.ParticleSystem"},
                                  {"looping", false},
                                  {"duration", 0.2},
                                  {"startLifetime", 0.1}},
                                 {{"$type", "Sdk.Presentation.ParticleTextEffect"}},
                                 {{"$type", "Game.Scripts.Runtime.Effects.ParticleRandomText"},
                                  {"_texts", {"Wow!", "Nice!", "Cool!"}}}}}});
    auto* system = word->GetComponent<ParticleSystem>();
    auto* text = word->GetComponent<Sdk::Presentation::ParticleTextEffect>();
    EXPECT_EQ(system->stopAction, ParticleStopAction::Callback);
    ASSERT_EQ(text->Shown().size(), 1u);
    Seconds(1);
    ASSERT_EQ(text->Shown().size(), 2u);
    system->Play();
    Seconds(1);
    ASSERT_EQ(text->Shown().size(), 3u);
    for (const std::string& shown : text->Shown()) {
        EXPECT_TRUE(shown == "Wow!" || shown == "Nice!" || shown == "Cool!") << shown;
    }

    // The attractor marker brings its particle system and does nothing else.
    auto* marker = Make("Marker", Vector3(0))->AddComponent<AdvancedParticleAttractor>();
    EXPECT_NE(marker->GetComponent<ParticleSystem>(), nullptr);
}

TEST_F(PropsTest, AParticleWordKeepsOnlyItsLastTextsHoweverOftenItPlays) {
    using Sdk::Presentation::ParticleTextEffect;
    auto* text = Make("Word", Vector3(0))->AddComponent<ParticleTextEffect>();
    const std::size_t given = ParticleTextEffect::MaxShown + 8;
    for (std::size_t i = 0; i < given; ++i) {
        text->SetText(std::to_string(i));
    }
    ASSERT_EQ(text->Shown().size(), ParticleTextEffect::MaxShown);
    EXPECT_EQ(text->Shown().front(), std::to_string(given - ParticleTextEffect::MaxShown));
    EXPECT_EQ(text->Shown().back(), std::to_string(given - 1));
    EXPECT_EQ(text->Text(), std::to_string(given - 1));
}

} // namespace
} // namespace PropsTests
