#include "Engine/Rendering/Camera.h"
#include "UITestSupport.h"

using namespace Engine;

namespace {

class RectTransformTest : public EngineTests::UITest {};

TEST_F(RectTransformTest, RectanglesUnderAnchorsAndParents) {
    // Overlay canvas: the root covers the screen in pixels.
    EXPECT_EQ(canvasObject->GetComponent<RectTransform>()->WorldRect(), (Engine::Rect{0, 0, 1000, 2000}));
    struct Case {
        Vector2 anchorMin, anchorMax, position, size, pivot;
        Engine::Rect expected;
    };
    const Case cases[] = {
        // Fixed size at the centre anchor.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {0.5f, 0.5f}, {450, 975, 100, 50}},
        // Stretched with insets of 10 on every side.
        {{0, 0}, {1, 1}, {0, 0}, {-20, -20}, {0.5f, 0.5f}, {10, 10, 980, 1980}},
        // Top-right corner, pivot at its own top-right, moved in by (-5, -5).
        {{1, 1}, {1, 1}, {-5, -5}, {200, 100}, {1, 1}, {795, 1895, 200, 100}},
        // Bottom strip a quarter high.
        {{0, 0}, {1, 0.25f}, {0, 0}, {0, 0}, {0.5f, 0}, {0, 0, 1000, 500}},
    };
    for (const Case& c : cases) {
        auto* r = Rect(canvasObject, "r", c.anchorMin, c.anchorMax, c.position, c.size, c.pivot);
        Engine::Rect w = r->WorldRect();
        EXPECT_NEAR(w.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(w.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(w.width, c.expected.width, 1e-3f);
        EXPECT_NEAR(w.height, c.expected.height, 1e-3f);
        DestroyImmediate(&r->Owner());
    }
}

TEST_F(RectTransformTest, NestedRectanglesFollowParentsAndScale) {
    auto* panel = Rect(canvasObject, "Panel", {0, 0}, {1, 0.5f}, {0, 0}, {-100, -100}); // (50,50)-(950,950)
    auto* child = Rect(&panel->Owner(), "Child", {1, 1}, {1, 1}, {0, 0}, {100, 100}, {1, 1});
    EXPECT_EQ(child->WorldRect(), (Engine::Rect{850, 850, 100, 100}));
    // Moving and resizing the parent moves the anchored child.
    panel->SetSizeDelta({-200, -200});
    EXPECT_EQ(child->WorldRect(), (Engine::Rect{800, 800, 100, 100}));
    // Scaling the parent scales the child about the parent's pivot.
    panel->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    Engine::Rect s = child->WorldRect();
    EXPECT_NEAR(s.width, 50, 1e-3f);
    EXPECT_NEAR(s.xMax(), 500 + 400 * 0.5f, 1e-3f);
    panel->GetTransform().SetLocalScale({1, 1, 1});
    // A canvas scaler halves canvas units on a screen twice the reference.
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({500, 1000});
    EXPECT_EQ(canvasObject->GetComponent<RectTransform>()->Size(), Vector2(500, 1000));
    auto* fixed = Rect(canvasObject, "Fixed", {0, 0}, {0, 0}, {50, 50}, {100, 100});
    EXPECT_EQ(fixed->WorldRect(), (Engine::Rect{0, 0, 200, 200}));
}

TEST_F(RectTransformTest, TransformMovesAreTakenBackAndOffsetsWork) {
    auto* r = Rect(canvasObject, "r", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    r->GetTransform().SetLocalPosition({30, -40, 0});
    EXPECT_EQ(r->AnchoredPosition(), Vector2(30, -40));
    EXPECT_EQ(r->WorldRect(), (Engine::Rect{480, 910, 100, 100}));
    r->SetOffsetMin({-100, -100});
    r->SetOffsetMax({100, 50});
    EXPECT_EQ(r->Size(), Vector2(200, 150));
    EXPECT_EQ(r->OffsetMin(), Vector2(-100, -100));
    r->SetInsetAndSizeFromParentEdge(RectEdge::Top, 20, 300);
    EXPECT_NEAR(r->WorldRect().yMax(), 1980, 1e-3f);
    EXPECT_NEAR(r->WorldRect().height, 300, 1e-3f);
}

TEST_F(RectTransformTest, ScreenPointToLocalPointWithOverlayAndCamera) {
    auto* r = Rect(canvasObject, "r", {0, 0}, {0, 0}, {200, 300}, {100, 100});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*r, {210, 280}, nullptr, local));
    EXPECT_NEAR(local.x, 10, 1e-3f);
    EXPECT_NEAR(local.y, -20, 1e-3f);
    // A camera canvas: the same screen point maps to the same canvas point through the camera.
    auto* camObject = SceneObject::Create("Cam");
    auto* cam = camObject->AddComponent<Camera>();
    camObject->GetTransform().SetPosition({3, 4, -10});
    canvas->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    canvas->SetPlaneDistance(10);
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*r, {210, 280}, cam, local));
    EXPECT_NEAR(local.x, 10, 1e-2f);
    EXPECT_NEAR(local.y, -20, 1e-2f);
    // And its world corners project back onto the screen rectangle.
    auto corners = r->WorldCorners();
    Vector3 s = cam->WorldToScreenPoint(corners[0]);
    EXPECT_NEAR(s.x, 150, 1e-2f);
    EXPECT_NEAR(s.y, 250, 1e-2f);
    EXPECT_NEAR(s.z, 10, 1e-3f);
}

} // namespace
