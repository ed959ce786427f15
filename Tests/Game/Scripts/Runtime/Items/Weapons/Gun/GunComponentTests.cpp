/*
 * Fires a gun without a weapon controller: templates are built as JSON, instantiated in the rope
 * test scene, and sphere-cast hits are handed straight to MakeConnection. The tests turn on one
 * piece of state, the rope the gun holds. With no rope held, a shot hangs a new one between the
 * muzzle and the hit; with a rope held, a shot ties that rope to the second hit, switches its
 * attraction on and lets go of it. The remaining tests cover what can upset that pairing: a rope
 * lost elsewhere, a hit body or a gun that is destroyed, and two hits on one object. Feedback and
 * the preview anchor are checked on the same templates.
 */
#include "Game/Scripts/Runtime/Items/Weapons/Gun/GunComponent.h"

#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/Graphic.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/TweenEngines.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/UniversalPoolObject.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEvent.h"
#include "Game/Scripts/Runtime/Rope/RopeTestSupport.h"

namespace RopeTests {

// The items' weapon component, found by the gun under its registered name.
class WeaponItemStandIn : public Component {};
// The registered name has to equal the "$type" string that GunPrefab writes, since that string is
// how the template asks for this component.
ENGINE_REFLECT(WeaponItemStandIn) {
    type.Name("Game.Scripts.Runtime.WeaponItemComponent").Module("Game").Base<Component>();
}

namespace {

using Game::Scripts::Runtime::Items::Weapons::GunComponent;

// A gun template: muzzle 0.5 m ahead, a model with a kick blend shape, a fill image and a clip text.
nlohmann::json GunPrefab(const std::string& guid, const std::string& skin, bool withItem) {
    // withItem decides whether the weapon component is on the gun at all. Two templates can then
    // share the same skin and differ in nothing but that component, which is what the preview test
    // compares.
    nlohmann::json components = nlohmann::json::array();
    if (withItem) {
        components.push_back({{"$type", "Game.Scripts.Runtime.WeaponItemComponent"}});
    }
    // The plain strings "muzzle", "model", "fill" and "clip" refer to the ids of the child objects
    // listed further down, so renaming one means renaming both. The durations matter to the
    // feedback test: it samples the blend shape while the 0.2 s kick is still running and again
    // after it has ended.
    components.push_back({{"$type", "Game.Scripts.Runtime.Items.Weapons.GunComponent"},
                          {"_ropes", {{"_pool", "rope-pool"}}},
                          {"_connectionPoint", "muzzle"},
                          {"_shootFXParent", "muzzle"},
                          {"_shootSound", {{"Enabled", true}, {"Value", "gun-sound"}}},
                          {"_clipIndicator", {{"Enabled", true}, {"Value", "clip"}}},
                          {"_useSliderFeedback", true},
                          {"_fillImage", "fill"},
                          {"_sliderTweenData", {{"duration", 0.5}}},
                          {"_useShootBlendShape", true},
                          {"_renderer", "model"},
                          {"_shapeIndex", 0},
                          {"_blendShapeTweenData", {{"duration", 0.2}}},
                          {"_skin", {{"$asset", skin}}}});
    // Brace depth decides the JSON shape here. A list whose elements are all pairs starting with a
    // string becomes an object, and any other list becomes an array, so dropping or adding one
    // pair of braces around a child silently changes its type.
    return {
        {"$type", "Engine.Prefab"},
        {"guid", guid},
        {"name", "Gun"},
        {"root",
         {{"name", "Gun"},
          {"components", components},
          {"children",
           {{{"name", "Muzzle"}, {"id", "muzzle"}, {"position", {0, 0, 0.5}}},
            {{"name", "Model"},
             {"id", "model"},
             {"components", {{{"$type", "Engine.SkinnedMeshRenderer"}, {"mesh", {{"$asset", "gun-mesh"}}}}}}},
            {{"name", "Fill"}, {"id", "fill"}, {"components", {{{"$type", "Engine.Image"}}}}},
            {{"name", "Clip"}, {"id", "clip"}, {"components", {{{"$type", "Engine.Text"}}}}}}}}}};
}

// Shared setup for the gun tests. The constructor loads three templates: "gun-default" shows no
// preview anchor, "gun-line" does, and "gun-no-item" has the line skin but lacks the weapon
// component. NewGun and CastAt then stand in for equipping and aiming.
class GunTest : public RopeTest {
protected:
    GunTest() {
        // The tween engines are set up before any gun exists, because a shot starts the fill and
        // blend shape tweens.
        Tavrin::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
        LoadShippedContent(runtime, {"Rope/RopePools.json"});
        nlohmann::json assets = nlohmann::json::array();
        assets.push_back(
            {{"$type", "Engine.Mesh"}, {"guid", "gun-mesh"}, {"name", "GunMesh"}, {"blendShapes", {"Kick"}}});
        assets.push_back(
            {{"$type", "Tavrin.Core.Runtime.Audio.AudioEvent"}, {"guid", "gun-sound"}, {"name", "Shot"}});
        assets.push_back(GunPrefab("gun-default", "rope-skin-default", true));
        assets.push_back(GunPrefab("gun-line", "rope-skin-line", true));
        assets.push_back(GunPrefab("gun-no-item", "rope-skin-line", false));
        std::vector<std::pair<std::string, nlohmann::json>> files{{"gun-test", {{"assets", assets}}}};
        // The captured error log is printed on failure, so a template that does not load shows its
        // reason here and not as a null prefab later on.
        EXPECT_TRUE(runtime.Assets().LoadJson(files)) << ::testing::PrintToString(log.Texts(LogType::Error));
        // Without gravity the boxes stay where they are placed, so casts find them and later
        // movement comes from the rope.
        PhysicsWorld::Current().SetGravity(Vector3(0));
        // This event is static and outlives the fixture. Its handler captures the fixture, so the
        // destructor has to unsubscribe it or a later test's shot would call into a dead object.
        GunComponent::sShooted.Subscribe(this, [this] { shots.push_back("sShooted"); });
    }
    ~GunTest() override { GunComponent::sShooted.Unsubscribe(this); }

    // The name must be one of the guids loaded by the constructor, as the found prefab is
    // dereferenced unchecked. The gun's own event writes to the same list as the static one, which
    // lets a test check their order as well as their number.
    GunComponent* NewGun(const std::string& prefab) {
        SceneObject* o = runtime.Instantiate(*runtime.Assets().Find<Prefab>(prefab));
        auto* gun = o->GetComponent<GunComponent>();
        gun->Shooted.Subscribe(this, [this] { shots.push_back("Shooted"); });
        return gun;
    }
    // A sphere cast from the muzzle at the body, as the weapon controller casts.
    RaycastHit CastAt(GunComponent* gun, Rigidbody* target) {
        // The ray starts at the gun's own connection point, which is the muzzle and not the gun's
        // origin, and aims at the centre of the body. The hit is the first thing in the way, so
        // another body standing between the two would be returned instead.
        const Vector3 from = gun->GetOwnConnectionPoint().WorldPoint();
        RaycastHit hit;
        EXPECT_TRUE(
            PhysicsWorld::Current().SphereCast(from, 0.05f, glm::normalize(target->Position() - from), &hit));
        return hit;
    }
    // Names of the shot events in the order they were raised. One shot adds "Shooted" and then
    // "sShooted".
    std::vector<std::string> shots;
};

// Follows one rope through both shots. The boxes start 6 m apart, at x -3 and 3, so the final
// distance check below 4 m can pass only if the tied rope really pulls them together.
TEST_F(GunTest, TwoShotsHangTheRopeThenTieAndPullTheBoxes) {
    GunComponent* gun = NewGun("gun-default");
    Rigidbody* first = FreeBox("first", {-3, 0, 6});
    auto* firstAgent = first->Owner().AddComponent<RecordingAgent>();
    firstAgent->label = "first";
    Rigidbody* second = FreeBox("second", {3, 0, 6});
    auto* secondAgent = second->Owner().AddComponent<RecordingAgent>();
    secondAgent->label = "second";
    Frames(1);
    EXPECT_EQ(gun->PrespawnedAnchorPoint(), nullptr) << "the default skin shows no preview";

    // The hit is kept because its point is compared with the position of the connection effect
    // below.
    const RaycastHit firstHit = CastAt(gun, first);
    Rope* rope = gun->MakeConnection(firstHit);
    ASSERT_NE(rope, nullptr);
    EXPECT_EQ(gun->ConnectionFX()->GetTransform().Position(), firstHit.point);
    EXPECT_TRUE(gun->ConnectionFX()->IsPlaying());
    EXPECT_EQ(gun->CurrentRope(), rope);
    EXPECT_FALSE(rope->IsFiniteConnection());
    EXPECT_FALSE(rope->AttractionEnabled());
    EXPECT_EQ(rope->CurrentSkin(), gun->Skin());
    EXPECT_EQ(rope->GetTransform().Parent(), nullptr);
    // A copy of the connection as the first shot leaves it: end A is on the gun and end B on the
    // box that was hit.
    const Connection hanging = *rope->CurrentConnection();
    EXPECT_EQ(hanging.A().OriginalPoint.Agent.Get(), gun);
    EXPECT_EQ(hanging.B().OriginalPoint.Agent.Get(), firstAgent);
    EXPECT_EQ(rope->PointA().Width(), 0.1f);
    EXPECT_EQ(rope->PointA().ConnectionDepth(), 0);
    AnchorPoint* muzzleAnchor = hanging.A().ConnectedAnchor.Get();
    EXPECT_EQ(muzzleAnchor->GetTransform().LocalPosition(), Vector3(0));
    EXPECT_NE(muzzleAnchor->CustomModel(), nullptr) << "stage 1: the not-finite model";
    EXPECT_FALSE(muzzleAnchor->DisplayModel()->ActiveSelf());
    // The model is hidden at the moment of the shot, and these frames carry the scene past the 0.2
    // s after which it returns.
    Frames(12);
    EXPECT_TRUE(muzzleAnchor->DisplayModel()->ActiveSelf()) << "shown again 0.2 s later";
    EXPECT_EQ(shots, (std::vector<std::string>{"Shooted", "sShooted"}));

    Rope* finished = gun->MakeConnection(CastAt(gun, second));
    EXPECT_EQ(finished, rope);
    EXPECT_EQ(gun->CurrentRope(), nullptr);
    EXPECT_TRUE(rope->IsFiniteConnection());
    EXPECT_TRUE(rope->AttractionEnabled());
    // The second hit takes over end A, which the gun held until now, while the first box stays on
    // end B.
    EXPECT_EQ(rope->CurrentConnection()->A().OriginalPoint.Agent.Get(), secondAgent);
    EXPECT_EQ(rope->CurrentConnection()->B().OriginalPoint.Agent.Get(), firstAgent);
    // The order shows how the rope is tied. The first box is registered by the first shot; the
    // second shot unregisters it, then registers the second box as new and the first again as old.
    // An agent must therefore cope with being unregistered and registered again within a single
    // shot.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"first:register:new", "first:unregister",
                                                 "second:register:new", "first:register:old"}));
    EXPECT_EQ(shots, (std::vector<std::string>{"Shooted", "sShooted", "Shooted", "sShooted"}));

    // The result is gathered over the loop and checked once, so a simulation that blows up reports
    // one failure and not up to 150. The 150 steps of 0.02 s make 3 s of pulling.
    bool finite = true;
    for (int i = 0; i < 150; ++i) {
        runtime.Step(0.02f);
        finite = finite && Finite(first->Position()) && Finite(second->Position());
    }
    EXPECT_TRUE(finite);
    EXPECT_LT(glm::distance(first->Position(), second->Position()), 4.0f);
}

TEST_F(GunTest, FeedbackKicksFillsAndCountsTheClip) {
    GunComponent* gun = NewGun("gun-default");
    Rigidbody* box = FreeBox("box", {0, 0, 6});
    Frames(1);
    auto* model = gun->Owner().FindChild("Model")->GetComponent<SkinnedMeshRenderer>();
    auto* fill = gun->Owner().FindChild("Fill")->GetComponent<Image>();
    int sounds = 0;
    runtime.Assets()
        .Find<Tavrin::Core::Runtime::Audio::AudioEvent>("gun-sound")
        ->Invoked()
        .Subscribe(this, [&] { ++sounds; });
    gun->MakeConnection(CastAt(gun, box));
    EXPECT_TRUE(gun->ShootFX()->IsPlaying());
    Frames(5);
    // Sampled part way through the kick. The bounds 10 and 100 prove that it has started and not
    // yet ended, which the restart check below depends on.
    const float kick = model->GetBlendShapeWeight(0);
    EXPECT_GT(kick, 10);
    EXPECT_LT(kick, 100);
    EXPECT_GT(fill->FillAmount(), 0);
    // A shot while the kick runs starts it again from the beginning.
    gun->MakeConnection(CastAt(gun, box));
    // One frame into the second kick the weight must be below the earlier sample. Had the running
    // tween simply gone on, the weight would have risen instead.
    Frames(1);
    EXPECT_LT(model->GetBlendShapeWeight(0), kick);
    Frames(20);
    EXPECT_FLOAT_EQ(model->GetBlendShapeWeight(0), 100);
    EXPECT_EQ(sounds, 2);
    gun->SetClipIndicatorValue(3);
    EXPECT_EQ(gun->Owner().FindChild("Clip")->GetComponent<Text>()->GetText(), "3");
}

// Both guns have the line skin, so the missing preview on the second can come only from its
// missing weapon component.
TEST_F(GunTest, PreviewAnchorNeedsTheSkinAndTheWeaponComponent) {
    GunComponent* withPreview = NewGun("gun-line");
    GunComponent* withoutItem = NewGun("gun-no-item");
    Frames(1);
    AnchorPoint* preview = withPreview->PrespawnedAnchorPoint();
    ASSERT_NE(preview, nullptr);
    // The shot destroys the preview, so it is followed through a Ref, which turns false, and not
    // through the raw pointer, which would dangle.
    const Ref<AnchorPoint> previewRef(preview);
    EXPECT_EQ(preview->GetTransform().Position(), withPreview->GetOwnConnectionPoint().WorldPoint());
    EXPECT_NE(preview->CustomModel(), nullptr) << "stage 0: the preview model";
    EXPECT_EQ(withoutItem->PrespawnedAnchorPoint(), nullptr);

    Rigidbody* box = FreeBox("box", {0, 0, 6});
    Frames(1);
    withPreview->MakeConnection(CastAt(withPreview, box));
    Frames(1);
    EXPECT_FALSE(previewRef);
    withPreview->TryPrespawnAnchorPoint();
    EXPECT_EQ(withPreview->PrespawnedAnchorPoint(), nullptr) << "a rope is held";
    // The second shot finishes the rope and leaves the gun empty-handed, which is the condition
    // for a preview to be made again.
    withPreview->MakeConnection(CastAt(withPreview, box));
    withPreview->TryPrespawnAnchorPoint();
    EXPECT_NE(withPreview->PrespawnedAnchorPoint(), nullptr);
}

// The same agent ends up on both ends of one rope. It is registered as new by the first shot,
// unregistered by the second, and then registered twice, as new for end A and as old for end B, so
// registrations cannot be counted one per object.
TEST_F(GunTest, TwoShotsAtTheSameObjectTieBothEndsToIt) {
    GunComponent* gun = NewGun("gun-default");
    Rigidbody* box = FreeBox("box", {0, 0, 6});
    auto* agent = box->Owner().AddComponent<RecordingAgent>();
    agent->label = "box";
    Frames(1);
    Rope* rope = gun->MakeConnection(CastAt(gun, box));
    gun->MakeConnection(CastAt(gun, box));
    EXPECT_TRUE(rope->IsFiniteConnection());
    EXPECT_TRUE(rope->AttractionEnabled());
    EXPECT_EQ(rope->CurrentConnection()->A().OriginalPoint.Agent.Get(), agent);
    EXPECT_EQ(rope->CurrentConnection()->B().OriginalPoint.Agent.Get(), agent);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"box:register:new", "box:unregister", "box:register:new",
                                                 "box:register:old"}));
}

TEST_F(GunTest, AHeldRopeLostElsewhereMakesTheNextShotAFirstShot) {
    GunComponent* gun = NewGun("gun-default");
    Rigidbody* box = FreeBox("box", {0, 0, 6});
    Frames(1);
    Rope* rope = gun->MakeConnection(CastAt(gun, box));
    // Returning the rope to its pool from outside must clear the gun's hold at once. Otherwise the
    // next shot would try to finish a rope that is no longer in use. The pool may hand out the
    // same object again, so the checks below are made on the new result and not on a difference
    // between pointers.
    rope->DestroyConnectionAndReturnToPool();
    EXPECT_EQ(gun->CurrentRope(), nullptr);
    Rope* next = gun->MakeConnection(CastAt(gun, box));
    EXPECT_FALSE(next->IsFiniteConnection());
    EXPECT_EQ(gun->CurrentRope(), next);
}

TEST_F(GunTest, AFirstHitWhoseBodyIsGoneIsNeverReused) {
    GunComponent* gun = NewGun("gun-default");
    Rigidbody* doomed = FreeBox("doomed", {0, 0, 6});
    Rigidbody* other = FreeBox("other", {2, 0, 6});
    Frames(1);
    Rope* rope = gun->MakeConnection(CastAt(gun, doomed));
    // The cast is made while both boxes exist, so the only thing that changes before the second
    // shot is the loss of the first box.
    const RaycastHit hit = CastAt(gun, other);
    DestroyImmediate(&doomed->Owner());
    Rope* next = gun->MakeConnection(hit);
    EXPECT_FALSE(next->IsFiniteConnection()) << "treated as a first shot";
    EXPECT_EQ(gun->CurrentRope(), next);
    EXPECT_EQ(next->CurrentConnection()->A().OriginalPoint.Agent.Get(), gun);
    // The pool may give the released rope straight back, and then it is active again as the new
    // one. The inactive check makes sense only when the two pointers differ.
    if (next != rope) {
        EXPECT_FALSE(rope->Owner().ActiveSelf()) << "the unfinished rope went back to its pool";
    }
}

TEST_F(GunTest, ADestroyedGunNoLongerHearsItsRope) {
    GunComponent* gun = NewGun("gun-default");
    Rigidbody* box = FreeBox("box", {0, 0, 6});
    Frames(1);
    Rope* rope = gun->MakeConnection(CastAt(gun, box));
    // The rope is not a child of the gun and survives it, so the gun has to remove its own
    // listener. Exactly one must go, and the others stay.
    const std::size_t listeners = rope->ConnectionDestroyed.Count();
    DestroyImmediate(&gun->Owner());
    EXPECT_EQ(rope->ConnectionDestroyed.Count(), listeners - 1);
    // Raises the rope's destroyed event with the gun gone; a listener left behind would be called
    // on a deleted object here.
    EXPECT_NO_THROW(rope->DestroyConnectionAndReturnToPool());
}

} // namespace
} // namespace RopeTests
