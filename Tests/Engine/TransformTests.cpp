#include <functional>

#include "TestSupport.h"

using namespace Engine;

namespace {

class TransformTest : public EngineTests::RuntimeTest {};

// The world pose composed from the local poses, as the hierarchy stands now.
Matrix4 Composed(const Transform& t) {
    Matrix4 m = t.LocalMatrix();
    for (const Transform* p = t.Parent(); p; p = p->Parent()) {
        m = p->LocalMatrix() * m;
    }
    return m;
}

void ExpectNear(const Matrix4& a, const Matrix4& b) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            EXPECT_NEAR(a[c][r], b[c][r], 1e-4f) << "column " << c << " row " << r;
        }
    }
}

// Each step changes one link of a chain after the leaf's world pose was read (and so cached); the
// leaf must follow, and its version must change, whichever link moved.
TEST_F(TransformTest, CachedWorldPosesFollowEveryChangeAbove) {
    auto* root = SceneObject::Create("root");
    auto* mid = SceneObject::Create("mid", root);
    auto* leaf = SceneObject::Create("leaf", mid);
    auto* other = SceneObject::Create("other");
    Transform& t = leaf->GetTransform();
    t.SetLocalPosition({1, 2, 3});
    other->GetTransform().SetLocalPosition({-5, 0, 0});

    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"root moves",
         [&] {
             root->GetTransform().SetPosition({10, 0, 0});
         }},
        {"root turns",
         [&] {
             root->GetTransform().SetLocalEulerAngles({0, 90, 0});
         }},
        {"root scales",
         [&] {
             root->GetTransform().SetLocalScale({2, 2, 2});
         }},
        {"mid moves",
         [&] {
             mid->GetTransform().SetLocalPosition({0, 1, 0});
         }},
        {"leaf moves in world",
         [&] {
             t.SetPosition({4, 5, 6});
         }},
        {"mid moves to another parent", [&] { mid->SetParent(other, false); }},
        {"the new parent moves",
         [&] {
             other->GetTransform().Translate({0, 0, 3});
         }},
        {"mid back under root keeping its world pose", [&] { mid->SetParent(root, true); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        (void)t.Position(); // cache the pose before the change
        const std::uint64_t version = t.Version();
        s.change();
        const Matrix4 expected = Composed(t);
        ExpectNear(t.LocalToWorld(), expected);
        const Vector3 p = t.Position();
        EXPECT_NEAR(p.x, expected[3].x, 1e-4f);
        EXPECT_NEAR(p.y, expected[3].y, 1e-4f);
        EXPECT_NEAR(p.z, expected[3].z, 1e-4f);
        ExpectNear(t.WorldToLocal(), glm::inverse(expected));
        EXPECT_NE(t.Version(), version);
    }
    // A read changes nothing: the version holds until something moves.
    const std::uint64_t settled = t.Version();
    (void)t.Position();
    (void)t.LossyScale();
    EXPECT_EQ(t.Version(), settled);
}

} // namespace
