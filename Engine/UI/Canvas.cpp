/*
 * Places and scales screen-space canvases, and answers questions about canvases and groups by
 * walking up the scene tree. A canvas with no other canvas above it, unless it is in world space,
 * drives its own rectangle: DriveRoot takes the factor from ScaleFactor, which asks an enabled
 * CanvasScaler, and sets rectangle and transform to fill the screen or the camera's view. Canvases
 * are tracked by UISystem from OnEnable to OnDisable. The group queries share one upward walk and
 * keep no state.
 */
#include "Engine/UI/Canvas.h"

#include <cmath>

#include "Engine/Platform/Platform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"

namespace Engine {

ENGINE_REFLECT(CanvasRenderMode) {
    type.Name("Engine.CanvasRenderMode")
        .Value("ScreenSpaceOverlay", CanvasRenderMode::ScreenSpaceOverlay)
        .Value("ScreenSpaceCamera", CanvasRenderMode::ScreenSpaceCamera)
        .Value("WorldSpace", CanvasRenderMode::WorldSpace);
}
ENGINE_REFLECT(CanvasScaleMode) {
    type.Name("Engine.CanvasScaleMode")
        .Value("ConstantPixelSize", CanvasScaleMode::ConstantPixelSize)
        .Value("ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize)
        .Value("ConstantPhysicalSize", CanvasScaleMode::ConstantPhysicalSize);
}
ENGINE_REFLECT(ScreenMatchMode) {
    type.Name("Engine.ScreenMatchMode")
        .Value("MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight)
        .Value("Expand", ScreenMatchMode::Expand)
        .Value("Shrink", ScreenMatchMode::Shrink);
}

void Canvas::Reflect(TypeBuilder<Canvas>& type) {
    type.Name("Engine.Canvas")
        .Module("Engine")
        .Base<Component>()
        .Requires<RectTransform>()
        .Field("renderMode", &Canvas::m_renderMode)
        .Field("sortingOrder", &Canvas::m_sortingOrder)
        .Field("overrideSorting", &Canvas::m_overrideSorting)
        .Field("sortingLayerID", &Canvas::m_sortingLayerId)
        .Field("worldCamera", &Canvas::m_worldCamera)
        .Field("planeDistance", &Canvas::m_planeDistance);
}
ENGINE_REFLECT_MEMBER(Canvas);

// The field strings are not tied to the C++ names: "fallbackScreenDpi" stands for m_fallbackDpi,
// so renaming a member need not change its string.
void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& type) {
    type.Name("Engine.CanvasScaler")
        .Module("Engine")
        .Base<Component>()
        .Field("scaleMode", &CanvasScaler::m_mode)
        .Field("scaleFactor", &CanvasScaler::m_scaleFactor)
        .Field("referenceResolution", &CanvasScaler::m_referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::m_matchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::m_match)
        .Field("fallbackScreenDpi", &CanvasScaler::m_fallbackDpi)
        .Field("defaultSpriteDpi", &CanvasScaler::m_defaultSpriteDpi);
}
ENGINE_REFLECT_MEMBER(CanvasScaler);

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& type) {
    type.Name("Engine.CanvasGroup")
        .Module("Engine")
        .Base<Component>()
        .Field("alpha", &CanvasGroup::m_alpha)
        .Field("interactable", &CanvasGroup::m_interactable)
        .Field("blocksRaycasts", &CanvasGroup::m_blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::m_ignoreParentGroups);
}
ENGINE_REFLECT_MEMBER(CanvasGroup);

bool Canvas::IsRootCanvas() const {
    // The walk starts at the parent, so the canvas does not find itself.
    for (const SceneObject* o = Owner().Parent(); o; o = o->Parent()) {
        if (o->GetComponent<Canvas>()) {
            return false;
        }
    }
    return true;
}

Canvas* Canvas::RootCanvas() {
    // Does not stop at the first hit: each canvas further up replaces the last, so the outermost
    // one is returned, or this one if none is above.
    Canvas* root = this;
    for (const SceneObject* o = Owner().Parent(); o; o = o->Parent()) {
        if (auto* c = o->GetComponent<Canvas>()) {
            root = c;
        }
    }
    return root;
}

bool Canvas::DrivesOwnRect() const {
    return m_renderMode != CanvasRenderMode::WorldSpace && IsRootCanvas();
}

float Canvas::ScaleFactor() const {
    // Nested and world-space canvases take their size and scale from elsewhere, so a scaler on
    // them has no effect here.
    if (!DrivesOwnRect()) {
        return 1;
    }
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) {
        Vector2Int s = Platform::ScreenSize();
        const float scale =
            scaler->ComputeScale({static_cast<float>(s.x), static_cast<float>(s.y)}, Platform::Dpi());
        // DriveRoot divides by this factor, so zero, negative, infinite and NaN results become 1.
        return scale > 0 && std::isfinite(scale) ? scale : 1.0f;
    }
    return 1;
}

Camera* Canvas::EventCamera() const {
    switch (m_renderMode) {
    case CanvasRenderMode::ScreenSpaceOverlay:
        return nullptr;
    case CanvasRenderMode::ScreenSpaceCamera:
        return m_worldCamera.Get();
    // Only world space falls back to the main camera; ScreenSpaceCamera uses the assigned one or
    // nothing.
    case CanvasRenderMode::WorldSpace:
        return m_worldCamera ? m_worldCamera.Get() : Camera::Main();
    }
    return nullptr;
}

int Canvas::EffectiveSortingOrder() {
    // Begins at the canvas's own object and stops at the nearest canvas that overrides sorting or
    // is a root. Under a root of order 5, a nested canvas of order 10 yields 5 without the
    // override and 10 with it.
    for (SceneObject* o = &Owner(); o; o = o->Parent()) {
        if (auto* c = o->GetComponent<Canvas>()) {
            if (c->m_overrideSorting || c->IsRootCanvas()) {
                return c->m_sortingOrder;
            }
        }
    }
    return m_sortingOrder;
}

void Canvas::DriveRoot(RectTransform& rect) {
    const float scale = ScaleFactor();
    Transform& t = GetTransform();
    // In ScreenSpaceCamera mode without a camera this is null, and the canvas is laid out like an
    // overlay.
    Camera* camera = m_renderMode == CanvasRenderMode::ScreenSpaceCamera ? m_worldCamera.Get() : nullptr;
    Vector2 pixels;
    Vector3 position;
    Quaternion rotation = IdentityRotation();
    float unit = scale;
    if (camera) {
        const Engine::Rect px = camera->PixelRect();
        pixels = {px.width, px.height};
        const Transform& ct = camera->GetTransform();
        position = ct.Position() + ct.Forward() * m_planeDistance;
        rotation = ct.Rotation();
        // The height the camera sees at the plane: fixed for an orthographic view, growing with
        // distance for a perspective one.
        const float worldHeight =
            camera->Orthographic()
                ? 2 * camera->OrthographicSize()
                : 2 * m_planeDistance * std::tan(glm::radians(camera->FieldOfView()) * 0.5f);
        // World size of one canvas unit. With a visible height of 10, 1080 pixels and scale 2, the
        // rectangle is 540 units high and a unit is 20 / 1080, which makes 10 again.
        unit = pixels.y > 0 ? worldHeight * scale / pixels.y : 1.0f;
        // The plane's centre sits under the centre of the camera's rectangle.
        position =
            camera->ScreenToWorldPoint({px.x + px.width * 0.5f, px.y + px.height * 0.5f, m_planeDistance});
    } else {
        // Without a camera one world unit is one pixel, and the canvas spans from the origin to
        // the screen size.
        Vector2Int s = Platform::ScreenSize();
        pixels = {static_cast<float>(s.x), static_cast<float>(s.y)};
        position = {pixels.x * 0.5f, pixels.y * 0.5f, 0};
    }
    // With both anchors at one point the size delta is the whole size: 1920 by 1080 at scale 2
    // gives a rectangle of 960 by 540, enlarged again by the transform's scale.
    rect.m_sizeDelta = pixels / scale;
    rect.m_pivot = {0.5f, 0.5f};
    rect.m_anchorMin = rect.m_anchorMax = {0, 0};
    rect.m_anchoredPosition = {0, 0};
    // A screen-space root ignores where its parents are.
    if (glm::length(t.Position() - position) > 1e-4f) {
        t.SetPosition(position);
    }
    if (t.Rotation() != rotation) {
        t.SetRotation(rotation);
    }
    Vector3 localScale(unit);
    if (Transform* parent = t.Parent()) {
        // Cancels the parents' scale: under a parent scaled by 2, a unit of 1 becomes a local 0.5.
        // An axis scaled to 0 keeps the plain unit, as it cannot be divided by.
        const Vector3 p = parent->LossyScale();
        localScale = {p.x != 0 ? unit / p.x : unit, p.y != 0 ? unit / p.y : unit,
                      p.z != 0 ? unit / p.z : unit};
    }
    if (t.LocalScale() != localScale) {
        t.SetLocalScale(localScale);
    }
}

void Canvas::OnEnable() {
    // Pointer routing and layout start with the first canvas.
    Runtime::Current().System<UISystem>().Track(this);
}

void Canvas::OnDisable() {
    // A missing UISystem is no error: there is nothing to leave.
    if (auto* ui = Runtime::Current().FindSystem<UISystem>()) {
        ui->Untrack(this);
    }
}

void Canvas::ForceUpdateCanvases() {
    Runtime::Current().System<UISystem>().UpdateLayout();
}

float CanvasScaler::ComputeScale(Vector2 screen, float dpi) const {
    switch (m_mode) {
    case CanvasScaleMode::ConstantPixelSize:
        return m_scaleFactor;
    case CanvasScaleMode::ScaleWithScreenSize: {
        // Keeps zero and negative sizes away from the divisions and logarithms below.
        if (m_referenceResolution.x <= 0 || m_referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) {
            return 1;
        }
        const float w = screen.x / m_referenceResolution.x;
        const float h = screen.y / m_referenceResolution.y;
        switch (m_matchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            // Blends in logarithms, so that doubling and halving cancel out: ratios of 2 and 0.5
            // at a match of 0.5 give 1, where a plain average would give 1.25.
            const float m = glm::clamp(m_match, 0.0f, 1.0f);
            return std::exp2(std::log2(w) * (1 - m) + std::log2(h) * m);
        }
        // For a reference of 800 by 600 on a 1600 by 600 screen the ratios are 2 and 1. Expand
        // takes 1, and the canvas grows to 1600 by 600; Shrink takes 2, and it becomes 800 by 300.
        case ScreenMatchMode::Expand:
            return std::min(w, h);
        case ScreenMatchMode::Shrink:
            return std::max(w, h);
        }
        return 1;
    }
    case CanvasScaleMode::ConstantPhysicalSize: {
        // A screen that reports no positive DPI uses the fallback. At 192 DPI with a default
        // sprite DPI of 96 the factor is 2.
        const float d = dpi > 0 ? dpi : m_fallbackDpi;
        return m_defaultSpriteDpi > 0 ? d / m_defaultSpriteDpi : 1.0f;
    }
    }
    return 1;
}

namespace {
// Visits enabled groups from the object upwards until f returns false, which ends the walk at
// once.
template <typename F>
void ForGroups(const SceneObject& object, F&& f) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            // A disabled group is skipped whole, so its wish to ignore parent groups does not
            // count either.
            if (!g->Enabled()) {
                continue;
            }
            if (!f(*g)) {
                return;
            }
            // Only noted here, so that the other groups on the same object are still visited
            // before the walk ends.
            stop = stop || g->IgnoreParentGroups();
        }
        if (stop) {
            return;
        }
    }
}
} // namespace

float CanvasGroup::AlphaAt(const SceneObject& object) {
    float alpha = 1;
    ForGroups(object, [&](CanvasGroup& g) {
        // Alphas multiply: a group at 0.5 inside another at 0.5 gives 0.25, and no group at all
        // gives 1.
        alpha *= g.m_alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableAt(const SceneObject& object) {
    bool on = true;
    ForGroups(object, [&](CanvasGroup& g) {
        // The first group that says no ends the walk, so the result is true only if all visited
        // groups agree, or there are none.
        on = g.m_interactable;
        return on;
    });
    return on;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject& object) {
    bool on = true;
    ForGroups(object, [&](CanvasGroup& g) {
        on = g.m_blocksRaycasts;
        return on;
    });
    return on;
}

} // namespace Engine
