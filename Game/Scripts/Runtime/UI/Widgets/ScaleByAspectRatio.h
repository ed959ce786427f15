#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class RectMask;
class RectTransform;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::UI {

enum class AspectRatioMode : std::int32_t { None = 0, Width = 1, Height = 2 };

// Scales its object, and the paddings of the masks below the parent, with the parent's size against
// the size recorded by UpdateRefs.
class ScaleByAspectRatio : public Engine::Component {
public:
    struct MaskRef {
        Engine::Ref<Engine::RectMask> RectMask;
        Engine::Vector4 Padding{0};
    };

    static void Reflect(Engine::TypeBuilder<ScaleByAspectRatio>& type);

    // Records the current scale, the parent's size and the masks' paddings; an error without a parent.
    void UpdateRefs();
    void UpdateScale();
    void OnUpdate() override { UpdateScale(); }

    // Authoring from code.
    void Set(AspectRatioMode mode, Engine::RectTransform* parent, float maxAxisScale, float weight,
             bool invertScale);

private:
    AspectRatioMode _aspectRatio = AspectRatioMode::None;
    Engine::Ref<Engine::RectTransform> _parent;
    float _maxAxisScale = 1;
    /// 0..1.
    float _weight = 1;
    bool _invertScale = false;
    Engine::Vector3 _refScale{1};
    Engine::Vector2 _refCanvasSize{1};
    std::vector<MaskRef> _maskRefs;
};

} // namespace Game::Scripts::Runtime::UI
