/*
 * Rescales an object by how far its parent's size has moved from a recorded reference. UpdateRefs
 * records the scale, the parent size and the mask paddings; UpdateScale then runs on every update
 * and works from those records, never from its own last result. The references have to be recorded
 * before the scaling means anything, and Set does not do it.
 */
#include "Game/Scripts/Runtime/UI/Widgets/ScaleByAspectRatio.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace Game::Scripts::Runtime::UI {

ENGINE_REFLECT(AspectRatioMode) {
    type.Name("Game.Scripts.Runtime.UI.AspectRatioMode")
        .Value("None", AspectRatioMode::None)
        .Value("Width", AspectRatioMode::Width)
        .Value("Height", AspectRatioMode::Height);
}
ENGINE_REFLECT(ScaleByAspectRatio::MaskRef) {
    type.Name("Game.Scripts.Runtime.UI.ScaleByAspectRatio.MaskRef")
        .Field("RectMask", &ScaleByAspectRatio::MaskRef::RectMask)
        .Field("Padding", &ScaleByAspectRatio::MaskRef::Padding);
}

void ScaleByAspectRatio::Reflect(Engine::TypeBuilder<ScaleByAspectRatio>& type) {
    type.Name("Game.Scripts.Runtime.UI.ScaleByAspectRatio")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_aspectRatio", &ScaleByAspectRatio::_aspectRatio)
        .Field("_parent", &ScaleByAspectRatio::_parent)
        .Field("_maxAxisScale", &ScaleByAspectRatio::_maxAxisScale)
        .Field("_weight", &ScaleByAspectRatio::_weight)
        .Field("_invertScale", &ScaleByAspectRatio::_invertScale)
        .Alias("_ivertScale")
        .Field("_refScale", &ScaleByAspectRatio::_refScale)
        .Field("_refCanvasSize", &ScaleByAspectRatio::_refCanvasSize)
        .Field("_maskRefs", &ScaleByAspectRatio::_maskRefs);
}
ENGINE_REFLECT_MEMBER(ScaleByAspectRatio);

void ScaleByAspectRatio::Set(AspectRatioMode mode, Engine::RectTransform* parent, float maxAxisScale,
                             float weight, bool invertScale) {
    _aspectRatio = mode;
    _parent.Reset(parent);
    _maxAxisScale = maxAxisScale;
    _weight = weight;
    _invertScale = invertScale;
}

// Call this while the object has its intended base scale. It reads the same local scale that
// UpdateScale writes, so recording at a scaled 0.8 makes 0.8 the new base.
void ScaleByAspectRatio::UpdateRefs() {
    Engine::RectTransform* parent = _parent.Get();
    if (!parent) {
        Engine::Log::Error(fmt::format("{0}: aspect-ratio scaling has no parent to take its references from",
                                       Owner().Name()));
        return;
    }
    _refScale = GetTransform().LocalScale();
    _refCanvasSize = parent->Size();
    // The list is rebuilt from scratch, so a second call does not leave a mask in it twice.
    _maskRefs.clear();
    for (Engine::RectMask* mask : parent->GetComponentsInChildren<Engine::RectMask>(true)) {
        _maskRefs.push_back({Engine::Ref<Engine::RectMask>(mask), mask->Padding()});
    }
}

void ScaleByAspectRatio::UpdateScale() {
    Engine::RectTransform* parent = _parent.Get();
    if (!parent) {
        return;
    }
    const Engine::Vector2 size = parent->Size();
    // The two factors run in opposite directions: a recorded width of 1000 and a current 1250 give
    // kx = 0.8, while a recorded height of 2000 and a current 1500 give ky = 0.75. Inverting turns
    // them into 1.25 and about 1.33.
    float kx = _refCanvasSize.x / size.x;
    float ky = size.y / _refCanvasSize.y;
    if (_invertScale) {
        kx = size.x / _refCanvasSize.x;
        ky = _refCanvasSize.y / size.y;
    }
    const float w = std::clamp(_weight, 0.0f, 1.0f);
    Engine::Transform& transform = GetTransform();
    Engine::Vector3 scale = transform.LocalScale();
    if (_aspectRatio == AspectRatioMode::Width || _aspectRatio == AspectRatioMode::Height) {
        const float k = _aspectRatio == AspectRatioMode::Width ? kx : ky;
        // The weight blends from the recorded scale to the fully scaled one: base 1, k 0.8 and
        // weight 0.5 give 0.9. Starting from _refScale keeps the factor from compounding on each
        // update.
        scale = glm::mix(_refScale, _refScale * k, w);
        for (const MaskRef& ref : _maskRefs) {
            if (Engine::RectMask* mask = ref.RectMask.Get()) {
                // Paddings take the same factor and weight as the scale, but not the axis limit
                // below.
                mask->SetPadding(glm::mix(ref.Padding, ref.Padding * k, w));
            }
        }
    } else if (_aspectRatio == AspectRatioMode::None) {
        // With no mode the recorded values are put back, which undoes an earlier Width or Height
        // scaling.
        scale = _refScale;
        for (const MaskRef& ref : _maskRefs) {
            if (Engine::RectMask* mask = ref.RectMask.Get()) {
                mask->SetPadding(ref.Padding);
            }
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        // Limits each axis, z included, to 0.._maxAxisScale, so with the default limit of 1 a
        // result of 1.25 ends at 1. The inner max keeps the upper bound from falling below the
        // lower one, which std::clamp requires.
        scale[axis] = std::clamp(scale[axis], 0.0f, std::max(0.0f, _maxAxisScale));
    }
    transform.SetLocalScale(scale);
}

} // namespace Game::Scripts::Runtime::UI
