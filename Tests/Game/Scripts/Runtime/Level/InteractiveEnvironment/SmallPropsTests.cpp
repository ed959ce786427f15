/*
 * Spawns small level props from inline JSON and checks the state they leave behind: collider pairs
 * that ignore one another, a beam cut to the nearest hit, and children scaled by a chosen size
 * variant. The props do their work while they are being spawned, so most expectations follow the
 * spawn directly. RaycastLengthTest and ResizerTest add builders to the shared fixture, and the
 * "_target", "_ownerRigidbody" and collider fields refer to objects by the "id" given in the same
 * JSON. One plain test feeds hand-made hits to the distance search without a scene.
 */
#include <array>

#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/IgnoreCollidersSetup.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/ObjectResizer.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/RaycastLenghtAdapter.h"
#include "PropsTestSupport.h"

namespace PropsTests {
namespace {

using namespace Game::Scripts::Runtime::Level::InteractiveEnvironment;

// Two colliders on each side give four cross pairs. The shapes differ on purpose of coverage: box,
// sphere and capsule all have to be accepted as plain colliders.
TEST_F(PropsTest, EveryColliderOfOneSetIgnoresEveryColliderOfTheOther) {
    SceneObject* setup =
        Spawn({{"name", "Pairs"},
               {"components",
                {{{"$type", "Game.Scripts.Runtime.Level.InteractiveEnvironment.IgnoreCollidersSetup"},
                  {"_collidersA", {"a1", "a2"}},
                  {"_collidersB", {"b1", "b2"}}}}},
               {"children",
                {{{"name", "A1"}, {"id", "a1"}, {"components", {{{"$type", "Engine.BoxCollider"}}}}},
                 {{"name", "A2"}, {"id", "a2"}, {"components", {{{"$type", "Engine.SphereCollider"}}}}},
                 {{"name", "B1"}, {"id", "b1"}, {"components", {{{"$type", "Engine.BoxCollider"}}}}},
                 {{"name", "B2"}, {"id", "b2"}, {"components", {{{"$type", "Engine.CapsuleCollider"}}}}}}}});
    ASSERT_NE(setup, nullptr);
    // Looks up by object name ("A1"), while the component's lists use the ids ("a1"); the two must
    // stay in step when a child is added.
    auto collider = [&](const char* name) { return setup->FindChild(name)->GetComponent<Collider>(); };
    for (const char* a : {"A1", "A2"}) {
        for (const char* b : {"B1", "B2"}) {
            EXPECT_TRUE(Physics::GetIgnoreCollision(collider(a), collider(b))) << a << " x " << b;
        }
    }
    // Members of one set still collide with each other; ignoring is set up across the sets, not
    // inside them.
    EXPECT_FALSE(Physics::GetIgnoreCollision(collider("A1"), collider("A2")));
    EXPECT_FALSE(Physics::GetIgnoreCollision(collider("B1"), collider("B2")));
}

class RaycastLengthTest : public PropsTest {
protected:
    // A row of walls 0.5 m deep in front of the origin, the nearest face at z = 2, and the
    // adapter's own body just in front of it.
    void Walls(int count) {
        // The centre is at 2.25 + i and the half depth is 0.25, so near faces lie at 2, 3, 4 and
        // so on; twelve walls end with a face at 13.
        for (int i = 0; i < count; ++i) {
            Make("Wall" + std::to_string(i), Vector3(0, 0, 2.25f + i))
                ->AddComponent<BoxCollider>()
                ->SetSize(Vector3(2, 2, 0.5f));
        }
    }
    // The adapter on a beam at the origin facing +z, under a parent of the given scale.
    Transform* Beam(Vector3 parentScale) {
        // The beam's scale of 3 also stretches its own collider: centre 0.5 becomes 1.5 and half
        // size 0.1 becomes 0.3, so under a unit parent it covers z 1.2 to 1.8, nearer than the
        // first wall.
        SceneObject* beam =
            Spawn({{"name", "Holder"},
                   {"scale", {parentScale.x, parentScale.y, parentScale.z}},
                   {"children",
                    {{{"name", "Beam"},
                      {"components",
                       {{{"$type", "Engine.Rigidbody"}, {"isKinematic", true}},
                        {{"$type", "Engine.BoxCollider"}, {"center", {0, 0, 0.5}}, {"size", {0.2, 0.2, 0.2}}},
                        {{"$type", "Game.Scripts.Runtime.Level.InteractiveEnvironment.RaycastLenghtAdapter"},
                         {"_ownerRigidbody", "beam"}}}},
                      {"id", "beam"},
                      {"scale", {1, 1, 3}}}}}});
        // Returns the child, not the spawned holder, so a caller who wants to remove the whole
        // prop has to go through Root().
        return &beam->FindChild("Beam")->GetTransform();
    }
};

TEST_F(RaycastLengthTest, TheBeamReachesTheNearestSurfaceBeyondItsOwnBody) {
    Walls(12);
    // More hits than the old buffer of ten, the own body's collider among them.
    Transform* beam = Beam(Vector3(1));
    // Wall face 2 over parent scale 1 gives 2. Counting the beam's own collider would give about
    // 1.2 instead.
    EXPECT_NEAR(beam->LocalScale().z, 2, 1e-3f);
    // The first beam has to go before the second is cast, because its collider belongs to another
    // body and would stand in front of the wall.
    Destroy(&beam->Root()->Owner());
    Frames(1);
    // The same distance of 2 under a parent scaled by 4 needs a local scale of 2 / 4 = 0.5.
    EXPECT_NEAR(Beam(Vector3(1, 1, 4))->LocalScale().z, 0.5f, 1e-3f) << "over the parent's world scale z";
}

TEST_F(RaycastLengthTest, NoHitOrAFlatParentKeepsTheAuthoredLength) {
    // No wall exists yet, so the ray finds nothing but the beam's own body and the authored scale
    // of 3 stays.
    EXPECT_NEAR(Beam(Vector3(1))->LocalScale().z, 3, 1e-6f);
    Walls(1);
    // A parent scale of 0 leaves nothing to divide the distance by, so the length must stay at
    // exactly 3 even with a wall ahead.
    Transform* flat = Beam(Vector3(1, 1, 0));
    EXPECT_EQ(flat->LocalScale().z, 3);
}

TEST(RaycastLenghtAdapterTest, TheNearestOfAllHitsCountsWhateverTheirOrder) {
    Rigidbody* owner = nullptr;
    std::array<RaycastHit, 12> hits{};
    for (std::size_t i = 0; i < hits.size(); ++i) {
        // Distances fall from 20 to 9, which puts the nearest hit last; taking the first element
        // would return 20.
        hits[i].distance = 20.0f - static_cast<float>(i);
    }
    EXPECT_EQ(RaycastLenghtAdapter::NearestDistance(hits, owner), 9.0f);
    // Still below its neighbour hits[10], which is 10, so the expected answer moves with the value
    // and not with the index.
    hits[11].distance = 9.5f;
    EXPECT_EQ(RaycastLenghtAdapter::NearestDistance(hits, owner), 9.5f);
    // No hits gives an empty optional, which callers can tell apart from a distance of 0.
    EXPECT_FALSE(RaycastLenghtAdapter::NearestDistance({}, owner).has_value());
}

class ResizerTest : public PropsTest {
protected:
    // The argument indexes "_sizes": 0 is Small, which lists the top alone, and 1 is Large, which
    // lists the top and the leg.
    SceneObject* Prop(int selected) {
        return Spawn({{"name", "Prop"},
                      {"components",
                       {{{"$type", "Game.Scripts.Runtime.Level.InteractiveEnvironment.ObjectResizer"},
                         {"_selectedSize", selected},
                         {"_sizes",
                          {{{"Key", "Small"}, {"Sizes", {{{"_target", "top"}, {"_size", {0.5, 0.5, 0.5}}}}}},
                           {{"Key", "Large"},
                            {"Sizes",
                             {{{"_target", "top"}, {"_size", {2, 2, 2}}},
                              {{"_target", "leg"}, {"_size", {1, 3, 1}}}}}}}}}}},
                      {"children", {{{"name", "Top"}, {"id", "top"}}, {{"name", "Leg"}, {"id", "leg"}}}}});
    }
};

TEST_F(ResizerTest, TheSelectedVariantScalesItsTargetsOnEnable) {
    SceneObject* prop = Prop(1);
    EXPECT_EQ(prop->FindChild("Top")->GetTransform().LocalScale(), Vector3(2));
    EXPECT_EQ(prop->FindChild("Leg")->GetTransform().LocalScale(), Vector3(1, 3, 1));
    auto* resizer = prop->GetComponent<ObjectResizer>();
    // After a change of index the new variant is put on with Apply. The leg keeps (1, 3, 1) from
    // Large because Small does not list it: applying a variant does not reset other targets.
    resizer->SetSelectedSize(0);
    resizer->Apply();
    EXPECT_EQ(prop->FindChild("Top")->GetTransform().LocalScale(), Vector3(0.5f));
    EXPECT_EQ(prop->FindChild("Leg")->GetTransform().LocalScale(), Vector3(1, 3, 1)) << "not in that variant";
    EXPECT_EQ(resizer->GetSizesDropdown(),
              (std::vector<std::pair<std::string, int>>{{"0: Small", 0}, {"1: Large", 1}}));
}

TEST_F(ResizerTest, AnIndexOutsideTheVariantsIsReportedAndChangesNothing) {
    // With two variants the valid indices are 0 and 1, so 2 is the first one past the end. During
    // the spawn the failure ends up in the log, while the direct Apply below throws to its caller.
    SceneObject* prop = Prop(2);
    EXPECT_EQ(prop->FindChild("Top")->GetTransform().LocalScale(), Vector3(1));
    ASSERT_EQ(log.Count(LogType::Exception) + log.Count(LogType::Error), 1u);
    auto* resizer = prop->GetComponent<ObjectResizer>();
    resizer->SetSelectedSize(-1);
    EXPECT_THROW(resizer->Apply(), OutOfRangeError);
    log.Clear();
}

} // namespace
} // namespace PropsTests
