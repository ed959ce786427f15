#include <algorithm>
#include <optional>

#include "Engine/Physics/Colliders/PhysicsMesh.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/Box.h"
#include "PropsTestSupport.h"

namespace PropsTests {
namespace {

using Game::Scripts::Runtime::Level::InteractiveEnvironment::Box;

class BoxTest : public PropsTest {
protected:
    // A kinematic box of `count` cube fragments in a row along x, 0.5 m apart, started.
    Box* MakeBox(int count = 4, Vector3 at = Vector3(0)) {
        SceneObject* root = Make("Box", at);
        for (int i = 0; i < count; ++i) {
            SceneObject* part = Make("Fragment" + std::to_string(i), at + Vector3(0.5f * i, 0, 0), root);
            part->GetTransform().SetLocalScale(Vector3(0.5f));
            part->AddComponent<Rigidbody>();
            part->AddComponent<BoxCollider>();
            part->AddComponent<MeshFilter>()->SetSharedMesh(Cube());
        }
        root->AddComponent<Rigidbody>()->SetIsKinematic(true);
        root->AddComponent<MeshCollider>()->SetConvex(true);
        Box* box = root->AddComponent<Box>();
        Frames(1);
        return box;
    }
    static Collision Hit(float speed, Vector3 point) {
        Collision c;
        c.relativeVelocity = Vector3(0, -speed, 0);
        ContactPoint contact;
        contact.point = point;
        c.contacts.push_back(contact);
        return c;
    }
    static int Lost(const Box& box, int before) {
        return before - static_cast<int>(box.AttachedFragments().size());
    }
};

// Hit speed, seconds since the box started and seconds since its last break decide, in that order,
// whether a hit knocks a fragment off.
TEST_F(BoxTest, BreakConditionsTable) {
    struct Row {
        float speed;
        double sinceStart;
        std::optional<double> sinceLastBreak;
        bool breaks;
    };
    const Row rows[] = {
        {5, 2, std::nullopt, true},     // a hard hit
        {3, 2, std::nullopt, true},     // exactly the minimum speed
        {2.9f, 2, std::nullopt, false}, // too soft
        {50, 0.5, std::nullopt, false}, // still invincible after the start
        {5, 1.1, std::nullopt, true},   // invincibility over
        {5, 3, 0.1, false},             // too soon after the last break
        {5, 3, 0.24, true},             // long enough after it
        {2, 3, 1.0, false},             // soft, however long ago
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "speed " << row.speed << ", since start " << row.sinceStart
                                          << ", since last " << row.sinceLastBreak.value_or(-1));
        Box* box = MakeBox();
        const double start = Time::Now();
        if (row.sinceLastBreak) {
            Seconds(row.sinceStart - *row.sinceLastBreak);
            box->OnCollisionEnter(Hit(10, Vector3(0)));
            ASSERT_EQ(box->AttachedFragments().size(), 3u);
            Seconds(*row.sinceLastBreak);
        } else {
            Seconds(row.sinceStart);
        }
        ASSERT_NEAR(Time::Now() - start, row.sinceStart, 0.021);
        const int before = static_cast<int>(box->AttachedFragments().size());
        EXPECT_EQ(box->CanBreak(row.speed, Time::Now()), row.breaks);
        box->OnCollisionEnter(Hit(row.speed, Vector3(1.5f, 0, 0)));
        EXPECT_EQ(Lost(*box, before), row.breaks ? 1 : 0);
        Destroy(&box->Owner());
        Frames(1);
    }
}

TEST_F(BoxTest, TheFragmentNearestTheFirstContactGoesAndTheColliderFollowsWhatIsLeft) {
    Box* box = MakeBox(4);
    Seconds(1.1);
    MeshCollider* collider = box->MeshCollider();
    ASSERT_NE(collider, nullptr);
    ASSERT_NE(collider->Mesh(), nullptr);
    EXPECT_EQ(collider->Mesh()->vertices.size(), 32u);
    const float widthBefore = collider->GetBounds().size().x;

    Collision hit = Hit(6, Vector3(1.4f, 0, 0));
    ContactPoint later;
    later.point = Vector3(0, 0, 0);
    hit.contacts.push_back(later);
    Box::Fragment* last = box->AttachedFragments().back().Get();
    box->OnCollisionEnter(hit);
    ASSERT_EQ(box->DetachedFragments().size(), 1u);
    EXPECT_EQ(box->DetachedFragments().front().Get(), last);
    // The mesh is rebuilt from the three left, at the collider scale.
    EXPECT_EQ(collider->Mesh()->vertices.size(), 24u);
    // Fragments at x 0, 0.5 and 1, each 0.5 m wide at 0.95.
    EXPECT_NEAR(box->CollisionMesh()->GetBounds().size().x, 1 + 0.5f * 0.95f, 1e-4f);
    EXPECT_LT(collider->GetBounds().size().x, widthBefore);

    // Within the pause between breaks a second hit does nothing; a tie keeps the first of equals.
    box->OnCollisionEnter(Hit(6, Vector3(0.25f, 0, 0)));
    EXPECT_EQ(box->AttachedFragments().size(), 3u);
    Seconds(0.3);
    Box::Fragment* first = box->AttachedFragments().front().Get();
    box->OnCollisionEnter(Hit(6, Vector3(0.25f, 0, 0)));
    ASSERT_EQ(box->DetachedFragments().size(), 2u);
    EXPECT_EQ(box->DetachedFragments().back().Get(), first);

    // With no fragment left the box ignores hits and has no collider.
    for (int i = 0; i < 2; ++i) {
        Seconds(0.3);
        box->OnCollisionEnter(Hit(6, Vector3(0.75f, 0, 0)));
    }
    EXPECT_TRUE(box->AttachedFragments().empty());
    EXPECT_FALSE(collider->Enabled());
    Seconds(0.3);
    box->OnCollisionEnter(Hit(60, Vector3(0)));
    EXPECT_EQ(box->DetachedFragments().size(), 4u);
    EXPECT_FALSE(box->Detach(box->DetachedFragments().front().Get()));
}

TEST_F(BoxTest, ADetachedFragmentFallsFreeThenShrinksAndSwitchesOff) {
    Box* box = MakeBox(2);
    EXPECT_EQ(Box::FragmentsRoot(), nullptr);
    Box::Fragment* fragment = box->AttachedFragments().front().Get();
    EXPECT_TRUE(fragment->Rigidbody()->IsKinematic());
    EXPECT_FALSE(fragment->Collider()->Enabled());

    ASSERT_TRUE(box->Detach(fragment));
    SceneObject* root = Box::FragmentsRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), Box::FragmentsRootName);
    EXPECT_EQ(root->GetScene(), box->Owner().GetScene());
    EXPECT_EQ(fragment->Owner().Parent(), root);
    EXPECT_FALSE(fragment->Rigidbody()->IsKinematic());
    EXPECT_TRUE(fragment->Collider()->Enabled());
    const float y = fragment->GetTransform().Position().y;

    // It lives 1.5 to 2 s at full size, falling, then shrinks for 0.5 s and switches off.
    Seconds(1.4);
    EXPECT_NEAR(fragment->GetTransform().LocalScale().x, 0.5f, 1e-5f);
    EXPECT_LT(fragment->GetTransform().Position().y, y - 1);
    EXPECT_TRUE(fragment->Owner().ActiveSelf());
    Seconds(1.2);
    EXPECT_FALSE(fragment->Owner().ActiveSelf());
    EXPECT_NEAR(fragment->GetTransform().LocalScale().x, 0.001f, 1e-4f);

    // A second box's fragments share the root.
    Box* other = MakeBox(1, Vector3(5, 0, 0));
    ASSERT_TRUE(other->Detach(other->AttachedFragments().front().Get()));
    EXPECT_EQ(other->DetachedFragments().front()->Owner().Parent(), root);
}

TEST_F(BoxTest, FiveSecondsAfterItsSectionIsSwitchedOffTheBoxAndItsFragmentsGoOff) {
    Box* box = MakeBox(3);
    Box::Fragment* fragment = box->AttachedFragments().front().Get();
    ASSERT_TRUE(box->Detach(fragment));
    // Keep the fragment in play so that only the deactivation switches it off.
    fragment->GetTransform().SetLocalScale(Vector3(1));
    box->OnActorDeactivated();
    Seconds(4.9);
    EXPECT_TRUE(box->Owner().ActiveSelf());
    Seconds(0.2);
    EXPECT_FALSE(box->Owner().ActiveSelf());
    EXPECT_FALSE(fragment->Owner().ActiveSelf());

    // A box already off starts no countdown.
    Box* idle = MakeBox(1, Vector3(4, 0, 0));
    idle->Owner().SetActive(false);
    idle->OnActorDeactivated();
    idle->Owner().SetActive(true);
    Seconds(5.5);
    EXPECT_TRUE(idle->Owner().ActiveSelf());
}

TEST_F(BoxTest, ABoxAuthoredIndestructibleKeepsItsFragments) {
    SceneObject* root = Spawn(
        {{"name", "Crate"},
         {"components",
          {{{"$type", "Engine.Rigidbody"}, {"isKinematic", true}},
           {{"$type", "Engine.MeshCollider"}, {"convex", true}},
           {{"$type", "Game.Scripts.Runtime.Level.InteractiveEnvironment.Box"}, {"_destructible", false}}}},
         {"children",
          {{{"name", "Part"},
            {"scale", {0.5, 0.5, 0.5}},
            {"components",
             {{{"$type", "Engine.Rigidbody"}},
              {{"$type", "Engine.BoxCollider"}},
              {{"$type", "Engine.MeshFilter"}}}}}}}});
    auto* box = root->GetComponent<Box>();
    root->FindChild("Part")->GetComponent<MeshFilter>()->SetSharedMesh(Cube());
    Seconds(1.5);
    ASSERT_EQ(box->AttachedFragments().size(), 1u);
    EXPECT_FALSE(box->CanBreak(50, Time::Now()));
    box->OnCollisionEnter(Hit(50, Vector3(0)));
    EXPECT_EQ(box->AttachedFragments().size(), 1u);
}

TEST_F(BoxTest, ABoxIsARopeAgentThatShowsItsAnchorAtTheSurface) {
    Box* box = MakeBox(1);
    EXPECT_EQ(box->GetRopetAgent(), box);
    EXPECT_EQ(box->ConnectionConfig(), Game::Scripts::Runtime::ConnectionConfig(true, 0.5f, 0));
}

} // namespace
} // namespace PropsTests
