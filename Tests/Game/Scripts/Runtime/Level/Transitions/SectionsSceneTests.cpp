/*
 * Moves a player through a three-section scene and checks where it ends up, which section holds it
 * and in what order the events fire. SetUp loads the scene, starts the first section and puts the
 * player there; Travel then hands over from one section to its successor, and the tests check the
 * pose it leaves. Props, sounds and transitions append to one shared journal, so a single list
 * comparison proves the order between them. The sections are activated and deactivated by the
 * fixture itself, while the transition runs as a routine on the Director.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEvent.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/PlayerTestScene.h"
#include "Game/Scripts/Runtime/Items/Hands/HandItemComponent.h"
#include "Game/Scripts/Runtime/Level/LevelSection.h"
#include "Game/Scripts/Runtime/Level/Transitions/SectionTransition.h"
#include "Game/Scripts/Runtime/Level/Transitions/TwoPointTransition.h"

namespace LevelTests {
namespace {

using Game::Scripts::Runtime::Level::ILevelActor;
using Game::Scripts::Runtime::Level::LevelSection;
using Game::Scripts::Runtime::Level::Transitions::SectionTransition;
using Game::Scripts::Runtime::Level::Transitions::TwoPointTransition;
using Tavrin::Core::Runtime::Audio::AudioEvent;
using Tavrin::Core::Runtime::Audio::AudioEventData;

// A prop of a section that writes what it is told into the scene's journal.
class Prop : public Engine::Component, public ILevelActor {
public:
    // Not owned, and Add does not check for null, so it has to be set before the first callback
    // reaches the prop.
    std::vector<std::string>* journal = nullptr;
    void Add(const std::string& what) { journal->push_back(Owner().Name() + ":" + what); }
    void OnSectionEnter(LevelSection& s) override { Add("enter " + s.Owner().Name()); }
    void OnSectionExit(LevelSection& s) override { Add("exit " + s.Owner().Name()); }
    void OnActorActivated() override { Add("activated"); }
    void OnActorDeactivated() override { Add("deactivated"); }
};

ENGINE_REFLECT(Prop) {
    type.Name("Tests.SectionsSceneProp").Base<Engine::Component>();
}

// Runs the transitions, as the level's director does.
class Director : public Engine::Component {};

ENGINE_REFLECT(Director) {
    type.Name("Tests.SectionsSceneDirector").Base<Engine::Component>();
}

// The shipped three-section scene with the real player (shipped hands and rope gun) on the first
// section's stand point; the player has a body and a capsule, so the sections count it as theirs. Its
// jump and landing sounds, and the moving state of each transition, go into one journal with the props'.
class SectionsScene : public PlayerTests::PlayerScene {
protected:
    void SetUp() override {
        auto* capsule = root->AddComponent<Engine::CapsuleCollider>();
        capsule->SetCenter({0, 1, 0});
        // Kinematic, so gravity and contacts cannot push the body off the pose that the tests
        // compare.
        root->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        Sound("_jumpSound", "Jump", "jump");
        Sound("_landedSound", "Landed", "landed");

        // Additive, so the player that the base fixture has set up stays loaded.
        runtime.LoadScene(TV_CONTENT_DIR "/Scenes/SectionsDemo.json", Engine::SceneLoadMode::Additive);
        for (LevelSection* s : runtime.FindObjectsOfType<LevelSection>()) {
            // The order found here is the order the tests rely on: they take index 0 for SectionA,
            // 1 for SectionB and 2 for SectionC.
            sections.push_back(s);
            // Cuts the seven letters of "Section", so "SectionA" gives "PropA". A section name
            // shorter than seven characters would make substr throw.
            auto* prop = Engine::SceneObject::Create("Prop" + s->Owner().Name().substr(7));
            prop->GetTransform().SetPosition(s->GetTransform().Position() + Engine::Vector3{2, 1, 0});
            prop->AddComponent<Prop>()->journal = &journal;
            prop->AddComponent<Engine::BoxCollider>();
            SectionTransition* t = s->Transition();
            // Subscribed under the fixture's address; Travel uses another key on the same event,
            // so its Unsubscribe leaves this one in place.
            t->onChangedActiveState.Subscribe(this, [this, s](bool moving) {
                journal.push_back(s->Owner().Name() + (moving ? ":moving" : ":stopped"));
            });
        }
        // A fatal failure in SetUp skips the test body, so no test indexes a missing section.
        ASSERT_EQ(sections.size(), 3u);
        director = Engine::SceneObject::Create("Director")->AddComponent<Director>();

        ASSERT_TRUE(sections[0]->StartSection());
        sections[0]->SetTransformToStartPoint(root->GetTransform());
        // The targets must match the pose just set, or the player would still be led toward its
        // previous target.
        player->TargetPosition = root->GetTransform().Position();
        player->TargetRotation = root->GetTransform().Rotation();
        // These frames let the sections notice what stands in them before activation: the journals
        // expect the three "enter" lines ahead of "PropA:activated".
        Frames(2);
        sections[0]->Activate();
        sections[0]->ActivateActors();
    }
    ~SectionsScene() override {
        // The active section is reached through a static function, so it must not stay active into
        // the next test. The journal still exists while this body runs.
        if (LevelSection* active = LevelSection::ActiveSection()) {
            active->Deactivate();
        }
    }

    // Plugs a fresh audio event into the player's optional field, found by its reflected name, and
    // journals its invocations.
    void Sound(const char* field, const char* name, std::string label) {
        auto* sound = runtime.Assets().Create<AudioEvent>(name);
        auto* slot =
            Engine::TypeOf<PlayerTests::Player>()
                .FindField(field)
                ->As<Tavrin::Core::Runtime::Optional<Tavrin::MVVM::Runtime::Event<AudioEventData>>>(player);
        ASSERT_NE(slot, nullptr);
        slot->Enabled = true;
        slot->Value.SetReference(sound);
        // The label is captured by copy because the sound fires long after this call has returned.
        // The animator flag is read at that moment, so "jump:jumping" shows that Jump was already
        // set when the sound played.
        sound->Invoked().Subscribe(sound, [this, label] {
            journal.push_back(label + (Hands()->GetBool("Jump") ? ":jumping" : ":standing"));
        });
    }
    Engine::Animator* Hands() const {
        return weapons->CurrentHand()->GetComponentInChildren<Engine::Animator>();
    }

    // The cleared section goes, the player travels, the next section comes: the frames it took.
    int Travel(LevelSection* from, bool immediate) {
        // Needs a transition with a connected section, since the successor is used below without a
        // null check.
        from->Deactivate();
        from->DeactivateActors();
        bool stopped = false;
        // Keyed by the address of a local, which the handler also writes to, so it has to be
        // unsubscribed before this function returns.
        from->Transition()->onChangedActiveState.Subscribe(&stopped,
                                                           [&stopped](bool moving) { stopped = !moving; });
        director->StartRoutine(from->Transition()->Transition(*player, immediate));
        int frames = 0;
        // The cap turns a transition that never stops into a failed expectation instead of an
        // endless loop; 1000 frames of 0.02 s are 20 s.
        while (!stopped && frames < 1000) {
            Frames(1);
            ++frames;
            // The frame in which the stop arrives is counted but left out of the upright check.
            if (!stopped) {
                // Only the heading turns on the way: the player never tips.
                EXPECT_LT(glm::length(player->TargetRotation * Engine::Vectors::Up - Engine::Vectors::Up),
                          1e-4f);
            }
        }
        from->Transition()->onChangedActiveState.Unsubscribe(&stopped);
        EXPECT_TRUE(stopped);
        EXPECT_TRUE(weapons->CanShoot) << "shooting is back at the end";
        LevelSection* next = from->Transition()->ConnectedSection();
        next->Activate();
        next->ActivateActors();
        return frames;
    }
    bool Holds(LevelSection* s, ILevelActor* actor) {
        const auto& actors = s->CurrentActors();
        return std::find(actors.begin(), actors.end(), actor) != actors.end();
    }
    void ExpectStandingOn(LevelSection* s, float tolerance) {
        const Engine::Transform& stand = *s->PlayerStandPoint();
        EXPECT_LT(glm::length(root->GetTransform().Position() - stand.Position()), tolerance);
        // A quaternion and its negative are the same rotation, hence the absolute value. The dot
        // product is the cosine of half the angle between the two, so a tolerance of 1e-3 still
        // accepts about 5 degrees and 1e-5 about half a degree.
        EXPECT_NEAR(std::abs(glm::dot(root->GetTransform().Rotation(), stand.Rotation())), 1, tolerance);
    }

    std::vector<LevelSection*> sections;
    Director* director = nullptr;
    std::vector<std::string> journal;
};

TEST_F(SectionsScene, EachTransitionTakesThePlayerToTheNextStandPointWithItsJumpInOrder) {
    ExpectStandingOn(sections[0], 1e-5f);
    EXPECT_TRUE(Holds(sections[0], player));
    EXPECT_TRUE(Holds(sections[0], playerCamera));

    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // At the builder's 4 units per second (the speed curve is 1) over 0.02 s frames.
        const float length =
            sections[i]->Transition()->CreatePathFromTransition(root->GetTransform())->Path().Length();
        // One frame covers 4 * 0.02 = 0.08 units, so a path of 8 units should take about 100
        // frames. The length is measured before Travel because the path starts at the player's
        // current pose.
        EXPECT_NEAR(static_cast<float>(Travel(sections[i], false)), length / (4 * 0.02f), 2.0f);
        // Two seconds for the player to settle on its target before the pose and the section's
        // actors are compared.
        Frames(100);
        ExpectStandingOn(sections[i + 1], 1e-3f);
        EXPECT_FALSE(Holds(sections[i], player)) << "the player left the cleared section";
        EXPECT_TRUE(Holds(sections[i + 1], player));
        EXPECT_EQ(LevelSection::ActiveSection(), sections[i + 1]);
    }
    EXPECT_FALSE(sections[2]->Transition()->Valid()) << "the last section leads nowhere";
    // The whole list is compared, so a repeated sound or a stray exit fails as well.
    // "landed:standing" means the Jump flag is cleared before the landing sound, and both come
    // before the transition reports its stop.
    EXPECT_EQ(journal, (std::vector<std::string>{"PropA:enter SectionA", "PropB:enter SectionB",
                                                 "PropC:enter SectionC", "PropA:activated",
                                                 "PropA:deactivated", "SectionA:moving", "jump:jumping",
                                                 "landed:standing", "SectionA:stopped", "PropB:activated",
                                                 "PropB:deactivated", "SectionB:moving", "jump:jumping",
                                                 "landed:standing", "SectionB:stopped", "PropC:activated"}));
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Exception), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
}

TEST_F(SectionsScene, TheImmediateModeEndsInTheSamePoseAfterAFrameAStepAndAFrame) {
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // A frame, then the next frame's physics step, then one more frame.
        EXPECT_EQ(Travel(sections[i], true), 3);
        // No settling frames here: the pose must already be exact when Travel returns.
        ExpectStandingOn(sections[i + 1], 1e-5f);
        // The jump sound comes last in this mode and still sees the flag set, so this checks that
        // it does not stay set afterwards.
        EXPECT_FALSE(Hands()->GetBool("Jump"));
    }
    Frames(5);
    EXPECT_TRUE(Holds(sections[2], player));
    // Every event at once, last-listed first: the landing, the jump's end, its start.
    EXPECT_EQ(journal, (std::vector<std::string>{"PropA:enter SectionA", "PropB:enter SectionB",
                                                 "PropC:enter SectionC", "PropA:activated",
                                                 "PropA:deactivated", "SectionA:moving", "landed:standing",
                                                 "jump:jumping", "SectionA:stopped", "PropB:activated",
                                                 "PropB:deactivated", "SectionB:moving", "landed:standing",
                                                 "jump:jumping", "SectionB:stopped", "PropC:activated"}));
}

TEST_F(SectionsScene, TheRotationOnThePathIsReducedToTheHeadingOrKeptWholeFromTheFlattenedPath) {
    using Game::Scripts::Runtime::Level::Transitions::PlayerTransitionDriver;
    using Game::Scripts::Runtime::Level::Transitions::TransitionMotion;
    using Game::Scripts::Runtime::Level::Transitions::TransitionPath;
    using Game::Scripts::Runtime::Level::Transitions::TransitionRotation;
    // Climbing along +Z; the end rotation faces +X and looks 30 degrees down.
    const Engine::Quaternion end = Engine::EulerDegrees({30, 90, 0});
    struct Case {
        TransitionRotation rotation;
        float blend;
        Engine::Quaternion expected;
    };
    // Half of the full turn, so part of the 30 degree pitch stays in the expected rotation.
    const Engine::Quaternion halfway = glm::slerp(Engine::IdentityRotation(), end, 0.5f);
    // The heading keeps the climb in the blend, then drops everything but the turn about the vertical.
    Engine::Vector3 headingForward =
        glm::slerp(Engine::LookRotation({0, 1, 1}), end, 0.5f) * Engine::Vectors::Forward;
    // Blending before flattening matters: the result points about 47 degrees from +Z toward +X,
    // while blending from the flattened path would give about 43.
    headingForward.y = 0;
    // Blend 0 takes the path's rotation and 1 the end rotation. At 1 the flattened mode keeps the
    // 30 degree pitch, while the heading mode leaves only the 90 degree turn.
    for (const Case& c : {Case{TransitionRotation::FlattenedPath, 0, Engine::IdentityRotation()},
                          Case{TransitionRotation::FlattenedPath, 1, end},
                          Case{TransitionRotation::FlattenedPath, 0.5f, halfway},
                          Case{TransitionRotation::Heading, 1, Engine::EulerDegrees({0, 90, 0})},
                          Case{TransitionRotation::Heading, 0.5f, Engine::LookRotation(headingForward)}}) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.rotation) << " " << c.blend);
        TransitionPath path(Engine::VertexPath({{0, 0, 0}, {0, 3, 3}}),
                            std::vector<Game::Scripts::Runtime::Level::Transitions::TimeEventDefinition>{});
        TransitionMotion motion;
        // A constant curve gives the same blend wherever on the path it is sampled.
        motion.rotationOverPath = Engine::AnimationCurve::Constant(0, 1, c.blend);
        motion.endRotation = end;
        motion.rotation = c.rotation;
        // Only the targets are written and no frame runs, so the checks read them rather than the
        // root's pose. Halfway from (0, 0, 0) to (0, 3, 3) is (0, 1.5, 1.5).
        PlayerTransitionDriver::SetTargetAt(*player, path, motion, 0.5f);
        EXPECT_LT(glm::length(player->TargetPosition - Engine::Vector3(0, 1.5f, 1.5f)), 1e-5f);
        EXPECT_NEAR(std::abs(glm::dot(player->TargetRotation, c.expected)), 1, 1e-5f);
    }
}

TEST_F(SectionsScene, APathOfLengthZeroEndsAfterOneFrame) {
    // A jump from where the player stands to the same place.
    auto builder = std::make_unique<TwoPointTransition>();
    builder->SetStartPoint(sections[0]->PlayerStandPoint());
    builder->SetEndPoint(sections[0]->PlayerStandPoint());
    // Ownership passes to the transition here, so both points have to be set beforehand.
    sections[0]->Transition()->OverrideTransition(std::move(builder));
    // The section follows itself, so Travel deactivates it and then activates it again.
    sections[0]->Transition()->OverrideConnectedSection(sections[0]);
    EXPECT_EQ(Travel(sections[0], false), 1);
    ExpectStandingOn(sections[0], 1e-5f);
}

} // namespace
} // namespace LevelTests
