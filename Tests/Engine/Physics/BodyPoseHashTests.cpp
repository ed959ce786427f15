#include <cmath>

#include "Engine/Physics/BodyPoseHash.h"
#include "PhysicsTestSupport.h"

namespace PhysicsTests {
namespace {

class BodyPoseHashTest : public PhysicsTest {
protected:
    std::uint64_t Hash(std::size_t expectedBodies) {
        Fnv1a hash;
        EXPECT_EQ(HashBodyPoses(runtime, hash), expectedBodies);
        return hash.Value();
    }
};

TEST_F(BodyPoseHashTest, EveryBodyCountsByItsPoseAndItsPlaceInTheHierarchy) {
    SceneObject* a = Make("A", Vector3(0, 1, 0));
    Rigidbody* bodyA = Body(a, 1, false);
    SceneObject* b = Make("B", Vector3(2, 0, 0), a);
    Rigidbody* bodyB = Body(b, 1, false);
    Make("NoBody", Vector3(0, 0, 3), b);
    SceneObject* kept = Make("Kept", Vector3(5, 5, 5));
    Body(kept, 1, false);
    kept->KeepAcrossLoads();

    const std::uint64_t first = Hash(3);
    EXPECT_EQ(Hash(3), first) << "nothing moved";

    // The same two poses held the other way round: a hash blind to order would not notice.
    const Vector3 pa = bodyA->Position(), pb = bodyB->Position();
    bodyA->SetPosition(pb);
    bodyB->SetPosition(pa);
    EXPECT_NE(Hash(3), first);
    bodyA->SetPosition(pa);
    bodyB->SetPosition(pb);
    EXPECT_EQ(Hash(3), first);

    // The smallest step a float can take, and a turn.
    bodyB->SetPosition(Vector3(std::nextafter(pb.x, 10.0f), pb.y, pb.z));
    EXPECT_NE(Hash(3), first);
    bodyB->SetPosition(pb);
    bodyA->SetRotation(glm::angleAxis(0.5f, Vector3(0, 1, 0)));
    EXPECT_NE(Hash(3), first);
}

} // namespace
} // namespace PhysicsTests
