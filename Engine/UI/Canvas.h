#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Camera;
class RectTransform;
template <typename T>
class TypeBuilder;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a piece of canvas UI. Overlay canvases cover the screen in pixels and sit above every
// other canvas; camera canvases cover the screen on a plane in front of their camera (an overlay when
// they have none); world canvases are placed by their transform.
class Canvas : public Component {
public:
    static void Reflect(TypeBuilder<Canvas>& type);

    CanvasRenderMode RenderMode() const { return m_renderMode; }
    void SetRenderMode(CanvasRenderMode m) { m_renderMode = m; }
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    bool OverrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool o) { m_overrideSorting = o; }
    // Kept for the renderer; pointer hits order by sorting order alone.
    int SortingLayerID() const { return m_sortingLayerId; }
    void SetSortingLayerID(int id) { m_sortingLayerId = id; }
    Camera* WorldCamera() const { return m_worldCamera.Get(); }
    void SetWorldCamera(Camera* c) { m_worldCamera.Reset(c); }
    float PlaneDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float d) { m_planeDistance = d; }

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // Screen-space root canvases size themselves to the screen.
    bool DrivesOwnRect() const;
    // Canvas units to screen pixels (from the scaler on this object, else 1).
    float ScaleFactor() const;
    // The camera pointer rays of this canvas go through; null for overlays.
    Camera* EventCamera() const;
    // The sorting order that decides which canvas is on top: this canvas's own when it is a root or
    // overrides sorting, else its parent canvas's.
    int EffectiveSortingOrder();

    // Runs the layout pass of every canvas now.
    static void ForceUpdateCanvases();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RectTransform;
    void DriveRoot(RectTransform& rect);

    CanvasRenderMode m_renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    int m_sortingLayerId = 0;
    Ref<Camera> m_worldCamera;
    float m_planeDistance = 100;
};

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

// How a screen-space canvas's units relate to pixels.
class CanvasScaler : public Component {
public:
    static void Reflect(TypeBuilder<CanvasScaler>& type);

    CanvasScaleMode ScaleMode() const { return m_mode; }
    void SetScaleMode(CanvasScaleMode m) { m_mode = m; }
    float ConstantScale() const { return m_scaleFactor; }
    void SetConstantScale(float s) { m_scaleFactor = s; }
    Vector2 ReferenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(Vector2 r) { m_referenceResolution = r; }
    ScreenMatchMode MatchMode() const { return m_matchMode; }
    void SetMatchMode(ScreenMatchMode m) { m_matchMode = m; }
    float MatchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float m) { m_match = m; }

    float ComputeScale(Vector2 screen, float dpi) const;

private:
    CanvasScaleMode m_mode = CanvasScaleMode::ConstantPixelSize;
    float m_scaleFactor = 1;
    Vector2 m_referenceResolution{800, 600};
    ScreenMatchMode m_matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_match = 0;
    float m_fallbackDpi = 96;
    float m_defaultSpriteDpi = 96;
};

// Fades and locks a part of the UI: alpha multiplies down the hierarchy, interactable and
// blocks-raycasts switch off for everything below, until a group that ignores its parents.
class CanvasGroup : public Component {
public:
    static void Reflect(TypeBuilder<CanvasGroup>& type);

    float Alpha() const { return m_alpha; }
    void SetAlpha(float a) { m_alpha = a < 0 ? 0 : (a > 1 ? 1 : a); }
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool i) { m_interactable = i; }
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool b) { m_blocksRaycasts = b; }
    bool IgnoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool i) { m_ignoreParentGroups = i; }

    // What the groups on an object and its parents add up to.
    static float AlphaAt(const SceneObject& object);
    static bool InteractableAt(const SceneObject& object);
    static bool BlocksRaycastsAt(const SceneObject& object);

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

} // namespace Engine
