/*
 * Checks the camera's conversions between world, viewport and screen points and rays, its lookup
 * by tag, and where a ray meets a plane. The fixture fixes the screen at 1080 by 1920 before it
 * creates the camera, and the expected pixels and aspect follow from that size. Most conversions
 * are compared with values worked out by hand, while one test sends points to the screen and back
 * in both projections.
 */
#include "Engine/Rendering/Camera.h"
#include "Engine/TestSupport.h"

using namespace Engine;

namespace {

class CameraTest : public EngineTests::RuntimeTest {
protected:
    CameraTest() {
        // The platform's state outlives a single test, so it is reset here and again in the
        // destructor; otherwise this screen size would leak into other tests.
        Platform::Reset();
        Platform::SetScreenSize({1080, 1920});
        object = SceneObject::Create("Camera");
        camera = object->AddComponent<Camera>();
    }
    ~CameraTest() override { Platform::Reset(); }
    SceneObject* object;
    Camera* camera;
};

TEST_F(CameraTest, WorldToScreenToRayHitsThePoint) {
    object->GetTransform().SetPosition({1, 2, -10});
    object->GetTransform().SetRotation(EulerDegrees({10, 20, 0}));
    for (bool ortho : {false, true}) {
        camera->SetOrthographic(ortho);
        for (Vector3 p : {Vector3(1, 2, 0), Vector3(3, -1, 4), Vector3(-2, 5, 20)}) {
            Vector3 screen = camera->WorldToScreenPoint(p);
            Ray ray = camera->ScreenPointToRay(screen);
            // The ray passes through p: p lies on it at some distance.
            Vector3 toP = p - ray.origin;
            // The dot product is the distance along the ray when the direction has unit length; a
            // positive value means p lies in front of the origin.
            float along = glm::dot(toP, ray.direction);
            EXPECT_GT(along, 0);
            EXPECT_LT(glm::length(ray.GetPoint(along) - p), 1e-3f) << "ortho=" << ortho;
            // And the screen point with its depth maps back.
            EXPECT_LT(glm::length(camera->ScreenToWorldPoint(screen) - p), 1e-3f);
        }
    }
}

TEST_F(CameraTest, ProjectionFollowsFieldOfViewAspectAndViewport) {
    // A point on the top edge of the view at distance d: y = d * tan(fov / 2).
    const float d = 10;
    // Half of a 60 degree vertical field of view: 10 * tan(30) is about 5.77. The half width is
    // that times the aspect 0.5625, about 3.25.
    const float top = d * std::tan(glm::radians(30.0f));
    Vector3 v = camera->WorldToViewportPoint({0, top, d});
    EXPECT_NEAR(v.x, 0.5f, 1e-5f);
    EXPECT_NEAR(v.y, 1.0f, 1e-5f);
    EXPECT_NEAR(v.z, d, 1e-5f);
    EXPECT_NEAR(camera->Aspect(), 1080.0f / 1920.0f, 1e-6f);
    Vector3 right = camera->WorldToViewportPoint({top * camera->Aspect(), 0, d});
    EXPECT_NEAR(right.x, 1.0f, 1e-5f);

    // The right half of the screen runs from x = 540 to 1080, so a point straight ahead lands at
    // 810, not at the screen's centre 540.
    camera->SetViewportRect({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(camera->PixelRect(), (Rect{540, 0, 540, 1920}));
    Vector3 s = camera->WorldToScreenPoint({0, 0, 5});
    EXPECT_NEAR(s.x, 810, 1e-3f);
    EXPECT_NEAR(s.y, 960, 1e-3f);

    camera->SetOrthographic(true);
    camera->SetOrthographicSize(4);
    camera->SetAspect(2);
    // The orthographic size is half the height: 4 up and down, and with aspect 2, 8 to each side.
    // (8, -4) is therefore the lower right corner.
    Vector3 o = camera->WorldToViewportPoint({8, -4, 3});
    EXPECT_NEAR(o.x, 1, 1e-5f);
    EXPECT_NEAR(o.y, 0, 1e-5f);
    Ray r = camera->ViewportPointToRay({0.5f, 0.5f, 0});
    EXPECT_NEAR(r.direction.z, 1, 1e-6f);
    EXPECT_NEAR(r.origin.z, camera->NearClip(), 1e-6f);
}

TEST_F(CameraTest, ScreenCentreRayRunsAlongForwardAndMainIsTheTaggedOne) {
    object->GetTransform().SetRotation(EulerDegrees({0, 90, 0}));
    Ray r = camera->ViewportPointToRay({0.5f, 0.5f, 0});
    EXPECT_NEAR(r.direction.x, 1, 1e-5f);
    EXPECT_EQ(Camera::Main(), nullptr);
    object->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), camera);
    // The tag alone is not enough: a disabled camera stops being the main one.
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(PlaneRay, IntersectionAndParallel) {
    Plane p({0, 0, -1}, {0, 0, 5});
    float enter = 0;
    EXPECT_TRUE(p.Raycast(Ray({0, 0, 0}, {0, 0, 1}), enter));
    EXPECT_FLOAT_EQ(enter, 5);
    EXPECT_FALSE(p.Raycast(Ray({0, 0, 0}, {1, 0, 0}), enter));
    // The plane lies behind this ray, which must count as a miss and not as a hit at a negative
    // distance.
    EXPECT_FALSE(p.Raycast(Ray({0, 0, 0}, {0, 0, -1}), enter));
}

} // namespace
