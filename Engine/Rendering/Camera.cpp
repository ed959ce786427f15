/*
 * Turns points and rays between world, viewport and screen space for a camera, builds its view and
 * projection matrices, and lists the active cameras. A world point is first brought into the
 * camera's own axes, then divided by HalfExtents to reach the viewport, then stretched over
 * PixelRect to reach pixels; the reverse path undoes these steps in opposite order. TargetSize
 * feeds PixelRect, which feeds Aspect, which feeds HalfExtents, so a new target texture or
 * viewport rectangle takes effect on the next call, with nothing cached.
 */
#include "Engine/Rendering/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Platform/Platform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

ENGINE_REFLECT(CameraClearFlags) {
    type.Name("Engine.CameraClearFlags")
        .Value("Skybox", CameraClearFlags::Skybox)
        .Value("SolidColor", CameraClearFlags::SolidColor)
        .Value("Depth", CameraClearFlags::Depth)
        .Value("Nothing", CameraClearFlags::Nothing);
}

void Camera::Reflect(TypeBuilder<Camera>& type) {
    type.Name("Engine.Camera")
        .Module("Engine")
        .Base<Component>()
        .Field("fieldOfView", &Camera::m_fieldOfView)
        .Field("orthographic", &Camera::m_orthographic)
        .Field("orthographicSize", &Camera::m_orthographicSize)
        .Field("nearClip", &Camera::m_near)
        .Field("farClip", &Camera::m_far)
        .Field("depth", &Camera::m_depth)
        .Field("aspect", &Camera::m_aspect)
        .Field("cullingMask", &Camera::m_cullingMask)
        .Field("rect", &Camera::m_rect)
        .Field("clearFlags", &Camera::m_clearFlags)
        .Field("backgroundColor", &Camera::m_background)
        .Field("targetTexture", &Camera::m_targetTexture);
}
ENGINE_REFLECT_MEMBER(Camera);

std::vector<Camera*> Camera::AllCameras() {
    auto* rt = Runtime::TryCurrent();
    // Without a running Runtime there are no objects to search, so callers get an empty list and
    // Main returns null.
    if (!rt) {
        return {};
    }
    std::vector<Camera*> out;
    for (Camera* c : rt->FindObjectsOfType<Camera>()) {
        if (c->IsActiveAndEnabled()) {
            out.push_back(c);
        }
    }
    // The sort is stable so that cameras of equal depth keep the order in which they were found.
    // Main depends on this order: among several tagged cameras it picks the one with the lowest
    // depth.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->m_depth < b->m_depth; });
    return out;
}

Camera* Camera::Main() {
    for (Camera* c : AllCameras()) {
        if (c->Owner().CompareTag("MainCamera")) {
            return c;
        }
    }
    return nullptr;
}

Vector2 Camera::TargetSize() const {
    if (m_targetTexture) {
        return {static_cast<float>(m_targetTexture->Width()), static_cast<float>(m_targetTexture->Height())};
    }
    Vector2Int s = Platform::ScreenSize();
    return {static_cast<float>(s.x), static_cast<float>(s.y)};
}

Rect Camera::PixelRect() const {
    const Vector2 size = TargetSize();
    return {m_rect.x * size.x, m_rect.y * size.y, m_rect.width * size.x, m_rect.height * size.y};
}

float Camera::Aspect() const {
    // Zero or less means no fixed aspect. On a 1920x1080 target, a rectangle of width 0.5 and
    // height 1 gives 960 / 1080, about 0.89.
    if (m_aspect > 0) {
        return m_aspect;
    }
    const Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

// With a field of view of 90 and an aspect of 2 the perspective result is {2, 1}, as tan(45
// degrees) is 1; an orthographic size of 5 gives {10, 5}. The angle is the vertical one, matching
// ProjectionMatrix.
Vector2 Camera::HalfExtents() const {
    const float aspect = Aspect();
    if (m_orthographic) {
        return {m_orthographicSize * aspect, m_orthographicSize};
    }
    const float h = std::tan(glm::radians(m_fieldOfView) * 0.5f);
    return {h * aspect, h};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = GetTransform();
    // Only rotation and position are undone, so the transform's scale does not affect the
    // projection.
    const Vector3 local = glm::inverse(t.Rotation()) * (world - t.Position());
    const Vector2 half = HalfExtents();
    Vector2 ndc;
    if (m_orthographic) {
        ndc = {local.x / half.x, local.y / half.y};
    } else {
        // A point in the camera plane projects to infinity; keep the result finite.
        const float z = std::abs(local.z) < 1e-7f ? (local.z < 0 ? -1e-7f : 1e-7f) : local.z;
        ndc = {local.x / (z * half.x), local.y / (z * half.y)};
    }
    // Maps -1..1 to 0..1 and passes the real depth on, not the adjusted z. Perspective points
    // behind the camera come out mirrored, so check for a negative z before using x and y.
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Transform& t = GetTransform();
    const Vector2 half = HalfExtents();
    const Vector2 ndc{v.x * 2 - 1, v.y * 2 - 1};
    Vector3 local;
    if (m_orthographic) {
        local = {ndc.x * half.x, ndc.y * half.y, v.z};
    } else {
        // The view widens with distance, hence the factor v.z; at v.z = 0 every viewport point
        // lands on the camera's position. With both half extents 1, viewport x 0.75 at distance 2
        // gives local x 0.5 * 1 * 2 = 1.
        local = {ndc.x * half.x * v.z, ndc.y * half.y * v.z, v.z};
    }
    return t.Position() + t.Rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    const Rect r = PixelRect();
    return {r.width != 0 ? (s.x - r.x) / r.width : 0.0f, r.height != 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    const Rect r = PixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 v) const {
    const Vector3 onNear = ViewportToWorldPoint({v.x, v.y, m_near});
    if (m_orthographic) {
        return Ray(onNear, GetTransform().Forward());
    }
    // Perspective rays fan out from the camera's position, so the direction is taken from there
    // through the near-plane point.
    return Ray(onNear, onNear - GetTransform().Position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Matrix4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    Matrix4 world = glm::translate(Matrix4(1), t.Position()) * glm::mat4_cast(t.Rotation());
    // The transform faces along +Z while the GL view looks down -Z, so z is flipped after the
    // inverse; the other way round would flip the world's axis instead of the camera's.
    return glm::scale(Matrix4(1), Vector3(1, 1, -1)) * glm::inverse(world);
}

Matrix4 Camera::ProjectionMatrix() const {
    if (m_orthographic) {
        const Vector2 half = HalfExtents();
        return glm::ortho(-half.x, half.x, -half.y, half.y, m_near, m_far);
    }
    return glm::perspective(glm::radians(m_fieldOfView), Aspect(), m_near, m_far);
}

} // namespace Engine
