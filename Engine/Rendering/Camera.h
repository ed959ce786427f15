#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ray.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view into the scene. Screen points are pixels from the bottom-left corner of the screen (or of the
// target texture); viewport points are 0..1 over the camera's own rectangle; the third coordinate of
// either is the distance in front of the camera along its forward axis.
class Camera : public Component {
public:
    static void Reflect(TypeBuilder<Camera>& type);

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* Main();
    // Enabled cameras on active objects, by depth.
    static std::vector<Camera*> AllCameras();

    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = glm::clamp(degrees, 1e-5f, 179.0f); }
    bool Orthographic() const { return m_orthographic; }
    void SetOrthographic(bool o) { m_orthographic = o; }
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float s) { m_orthographicSize = s; }
    float NearClip() const { return m_near; }
    float FarClip() const { return m_far; }
    void SetNearClip(float d) { m_near = d; }
    void SetFarClip(float d) { m_far = d; }
    float Depth() const { return m_depth; }
    void SetDepth(float d) { m_depth = d; }
    int CullingMask() const { return m_cullingMask; }
    void SetCullingMask(int mask) { m_cullingMask = mask; }
    CameraClearFlags ClearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags f) { m_clearFlags = f; }
    Color BackgroundColor() const { return m_background; }
    void SetBackgroundColor(Color c) { m_background = c; }
    RenderTexture* TargetTexture() const { return m_targetTexture; }
    void SetTargetTexture(RenderTexture* t) { m_targetTexture = t; }

    // Viewport rectangle in 0..1 of the target.
    Rect ViewportRect() const { return m_rect; }
    void SetViewportRect(Rect r) { m_rect = r; }
    // The viewport rectangle in pixels of the target.
    Rect PixelRect() const;
    // Width over height: the fixed aspect when set, else the pixel rectangle's.
    float Aspect() const;
    void SetAspect(float aspect) { m_aspect = aspect; }
    void ResetAspect() { m_aspect = 0; }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // Rays start on the near plane; orthographic rays run along the forward axis.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    // For a drawing backend: view (camera looks down -Z as in GL) and projection matrices.
    Matrix4 WorldToCameraMatrix() const;
    Matrix4 ProjectionMatrix() const;

private:
    Vector2 TargetSize() const;
    // Half extents of the view at distance 1 (perspective) or absolute (orthographic).
    Vector2 HalfExtents() const;

    float m_fieldOfView = 60;
    bool m_orthographic = false;
    float m_orthographicSize = 5;
    float m_near = 0.3f;
    float m_far = 1000;
    float m_depth = 0;
    float m_aspect = 0;
    int m_cullingMask = -1;
    Rect m_rect{0, 0, 1, 1};
    CameraClearFlags m_clearFlags = CameraClearFlags::Skybox;
    Color m_background{0.19f, 0.3f, 0.47f, 0};
    RenderTexture* m_targetTexture = nullptr;
};

} // namespace Engine
