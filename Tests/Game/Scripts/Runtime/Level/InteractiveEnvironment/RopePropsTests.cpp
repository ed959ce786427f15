/*
 * Checks the saw and the fan one at a time, with shipped templates placed by code and ropes tied
 * by hand. Tying a rope to a saw should wind a static mesh under its GumModels child, and the
 * tests follow that mesh from the hit point through its material to its removal. They also cover a
 * skin that brings its own mesh and a saw that has none. The fan test watches the spin rise and
 * then hold at its cap.
 */
#include <glm/geometric.hpp>

#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/Fan.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/Saw.h"
#include "Game/Scripts/Runtime/Rope/Components/AnchorPoint.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"
#include "Game/Scripts/Runtime/Rope/Components/StaticRopeMesh.h"
#include "Game/Scripts/Runtime/Rope/Connections/Connection.h"
#include "Game/Scripts/Runtime/Rope/Connections/ConnectionPoint.h"
#include "Game/Scripts/Runtime/Rope/Skin/RopeSkin.h"
#include "PropsTestSupport.h"

// The characters live above the level; the rope's lookup of a character needs the name only.
class Character;

namespace PropsTests {
namespace {

using namespace Game::Scripts::Runtime::Level::InteractiveEnvironment;
using Game::Scripts::Runtime::Rope;
using Game::Scripts::Runtime::RopeSkin;
using Game::Scripts::Runtime::StaticRopeMesh;
using Game::Scripts::Runtime::Weapons::ConnectionPoint;

// The shipped saw and fan templates with the shipped ropes.
class RopePropsTest : public PropsTest {
protected:
    RopePropsTest() {
        LoadShipped({"Rope/RopeTemplates.json", "Rope/RopeSkins.json", "Level/Props/RopeProps.json"});
    }

    // The position is set after instantiation, so it replaces whatever the template holds.
    SceneObject* Place(const std::string& guid, Vector3 at) {
        auto* prefab = runtime.Assets().Find<Prefab>(guid);
        EXPECT_NE(prefab, nullptr);
        SceneObject* o = runtime.Instantiate(*prefab);
        o->GetTransform().SetPosition(at);
        return o;
    }
    // A rope from a post to a point on the body.
    Rope* Tie(Rigidbody* body, Vector3 hit, Vector3 post) {
        // Each call makes its own post and its own rope, so one test can tie several. In these
        // tests the post stands on the -z side of the body, so the two direction vectors point
        // from each end towards the other.
        SceneObject* anchor = Make("post", post);
        anchor->AddComponent<BoxCollider>()->SetSize(Vector3(0.2f));
        Rope* rope = Place("rope-template", post)->GetComponent<Rope>();
        rope->MakeConnection(ConnectionPoint::Static(&anchor->GetTransform(), post, {0, 0, 1}),
                             ConnectionPoint::Dynamic(body, hit, {0, 0, -1}), true);
        return rope;
    }
};

TEST_F(RopePropsTest, ARopeTiedToTheSawWindsAMeshAtTheHitUntilTheRopeGoes) {
    SceneObject* sawObject = Place("saw", Vector3(2, 1, 0));
    auto* saw = sawObject->GetComponent<Saw>();
    Transform* gum = sawObject->GetTransform().Find("GumModels");
    ASSERT_NE(saw, nullptr);
    ASSERT_NE(gum, nullptr);
    // The template asks for no anchor model, which is why the model is expected to be inactive
    // further down.
    EXPECT_FALSE(saw->ConnectionConfig().ShowAnchorPoint);

    // The two ropes hit on opposite sides of the saw's centre at x = 2: 2.4 gives a local x of 0.4
    // and 1.7 gives -0.3. Their y values differ from the saw's as well, yet the mesh must stay at
    // local y 0.
    Rope* first = Tie(sawObject->GetComponent<Rigidbody>(), Vector3(2.4f, 1.2f, -0.3f), Vector3(2, 1, -4));
    Rope* second = Tie(sawObject->GetComponent<Rigidbody>(), Vector3(1.7f, 0.9f, -0.3f), Vector3(2, 1, -5));
    // Read with no frame stepped, so the meshes have to be wound while MakeConnection runs.
    ASSERT_EQ(gum->ChildCount(), 2);
    // A vector of the test's own, so it does not shrink with the saw's record. Its pointers are
    // not used once the first connection is destroyed.
    const std::vector<StaticRopeMesh*> meshes = saw->MeshesOf(first);
    ASSERT_EQ(meshes.size(), 1u);
    Transform& wound = meshes.front()->GetTransform();
    EXPECT_EQ(wound.Parent(), gum);
    // At the hit's x along the gum; the template's y and z kept.
    EXPECT_NEAR(wound.LocalPosition().x, 0.4f, 1e-4f);
    EXPECT_NEAR(wound.LocalPosition().y, 0, 1e-6f);
    EXPECT_NEAR(saw->MeshesOf(second).front()->GetTransform().LocalPosition().x, -0.3f, 1e-4f);
    // It wears the rope's skin, and the anchor's own model is hidden.
    const RopeSkin* skin = first->CurrentSkin();
    ASSERT_NE(skin, nullptr);
    ASSERT_NE(meshes.front()->Renderer(), nullptr);
    EXPECT_EQ(meshes.front()->Renderer()->SharedMaterial(), skin->StaticMeshesMaterial());
    auto* anchor = first->CurrentConnection()->B().ConnectedAnchor.Get();
    ASSERT_NE(anchor, nullptr);
    EXPECT_FALSE(anchor->DisplayModel()->ActiveSelf());

    first->DestroyConnection();
    Frames(1);
    // The rope object is still there without its connection and serves as the key for asking the
    // saw what is left.
    EXPECT_TRUE(saw->MeshesOf(first).empty());
    EXPECT_EQ(gum->ChildCount(), 1) << "the other rope keeps its mesh";
}

// The skin's saw mesh wins when the skin overrides it; with no mesh at all the anchor shows instead.
TEST_F(RopePropsTest, TheSawWindsTheSkinsOwnMeshOrShowsTheAnchorWhenThereIsNone) {
    // Both the override flag and the mesh are given here. The asset references point outside this
    // JSON, so it relies on the shipped files that the constructor has already loaded.
    EXPECT_TRUE(runtime.Assets().LoadJson(
        {{"skin.json",
          {{"assets",
            {{{"$type", "Game.Scripts.Runtime.RopeSkin"},
              {"guid", "saw-skin"},
              {"_anchorPointStagesSettings", {{"BasePrefab", {{"$asset", "rope-anchor-template"}}}}},
              {"_overrideSawStaticMesh", true},
              {"_sawStaticMesh", {{"$asset", "rope-small-static-mesh"}}}}}}}}}));
    SceneObject* sawObject = Place("saw", Vector3(0, 1, 0));
    auto* sawBody = sawObject->GetComponent<Rigidbody>();
    // Tie is not used here because it connects the rope at once, and the skin must be set before
    // the connection for the saw to wind that skin's mesh.
    Rope* skinned = Place("rope-template", Vector3(0, 1, -4))->GetComponent<Rope>();
    skinned->SetCurrentSkin(runtime.Assets().Find<RopeSkin>("saw-skin"));
    SceneObject* post = Make("post", Vector3(0, 1, -4));
    skinned->MakeConnection(ConnectionPoint::Static(&post->GetTransform(), Vector3(0, 1, -4), {0, 0, 1}),
                            ConnectionPoint::Dynamic(sawBody, Vector3(0.2f, 1, -0.3f), {0, 0, -1}), true);
    const std::vector<StaticRopeMesh*> meshes = sawObject->GetComponent<Saw>()->MeshesOf(skinned);
    ASSERT_EQ(meshes.size(), 1u);
    // The clone's name tells which mesh was wound, the skin's or the saw's own.
    EXPECT_EQ(meshes.front()->Owner().Name(), "SmallStaticRopeMesh(Clone)");

    // A saw with only a body and a collider: no GumModels child and no mesh set, and the shipped
    // rope's skin is left as it is. It stands at x = 5, away from the first saw.
    SceneObject* bare = Spawn({{"name", "BareSaw"},
                               {"id", "bare"},
                               {"components",
                                {{{"$type", "Engine.Rigidbody"}, {"isKinematic", true}},
                                 {{"$type", "Engine.SphereCollider"}},
                                 {{"$type", "Game.Scripts.Runtime.Level.InteractiveEnvironment.Saw"}}}}});
    bare->GetTransform().SetPosition(Vector3(5, 1, 0));
    Rope* plain = Tie(bare->GetComponent<Rigidbody>(), Vector3(5, 1, -0.5f), Vector3(5, 1, -4));
    EXPECT_TRUE(bare->GetComponent<Saw>()->MeshesOf(plain).empty());
    // The reverse of the shipped saw's case: with nothing wound, the anchor's model has to stay
    // visible so that the rope's end can be seen.
    EXPECT_TRUE(plain->CurrentConnection()->B().ConnectedAnchor->DisplayModel()->ActiveSelf());
}

TEST_F(RopePropsTest, TheFanSpinsUnderItsTorqueUpToItsCap) {
    SceneObject* fanObject = Place("fan", Vector3(0, 3, 0));
    auto* body = fanObject->GetComponent<Rigidbody>();
    ASSERT_NE(fanObject->GetComponent<Fan>(), nullptr);
    float previous = 0;
    float fastest = 0;
    bool rising = true;
    // One second in single steps. The flag stays false once a step fails to gain speed, and the
    // first step is compared with 0, so the fan must start turning at once. This holds only while
    // the cap is out of reach in that second.
    for (int i = 0; i < 50; ++i) {
        Frames(1);
        const float speed = glm::length(body->AngularVelocity());
        rising = rising && speed > previous;
        previous = speed;
        fastest = std::max(fastest, speed);
    }
    EXPECT_TRUE(rising) << "each step adds torque";
    // About its own z axis, never faster than 5 rad/s, and reaching it in time.
    Seconds(30);
    // Read after 1500 more steps, 31 s in all, when the spin should have levelled off.
    const Vector3 w = body->AngularVelocity();
    EXPECT_NEAR(glm::length(w), 5, 0.05f);
    // The dot product of two unit vectors is 1 or -1 when they are parallel; taking the absolute
    // value accepts either direction of spin.
    EXPECT_NEAR(std::abs(glm::dot(glm::normalize(w), fanObject->GetTransform().Forward())), 1, 1e-3f);
    // Tighter than the check above, which would let 5.04 pass: the speed may fall a little short
    // of the cap but exceed it by no more than 0.001.
    EXPECT_LE(glm::length(body->AngularVelocity()), 5 + 1e-3f);
    EXPECT_NEAR(body->MaxAngularVelocity(), 5, 1e-6f);
    // The height is still the 3 it was placed at, so neither gravity nor the torque has moved the
    // body.
    EXPECT_NEAR(body->GetTransform().Position().y, 3, 1e-3f) << "it turns in place";
}

} // namespace
} // namespace PropsTests
