/*
 * Gives the engine value types their labels and declares one final class per value type, with all
 * behaviour coming from DataModelProperty.
 */
#pragma once

#include <cstdint>

#include "Engine/Curves/AnimationCurve.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/DataModelProperty.h"

namespace Tavrin::MVVM::Runtime {

TV_MVVM_MEMBER_TYPE_LABEL(Engine::AnimationCurve, "AnimationCurve");
TV_MVVM_MEMBER_TYPE_LABEL(Engine::Ref<Engine::Object>, "Object");
TV_MVVM_MEMBER_TYPE_LABEL(Engine::Ref<Engine::Sprite>, "Sprite");
TV_MVVM_MEMBER_TYPE_LABEL(Engine::Ref<Engine::Component>, "Component");
TV_MVVM_MEMBER_TYPE_LABEL(Engine::Ref<Engine::Camera>, "Camera");

} // namespace Tavrin::MVVM::Runtime

namespace Tavrin::MVVM::Runtime::Members {

// The concrete value members. Engine-object and curve members are never saved.
class BoolProperty final : public DataModelProperty<bool> {};
class IntProperty final : public DataModelProperty<std::int32_t> {};
class LongProperty final : public DataModelProperty<std::int64_t> {};
class FloatProperty final : public DataModelProperty<float> {};
class DoubleProperty final : public DataModelProperty<double> {};
class StringProperty final : public DataModelProperty<NullableString> {};
class AnimationCurveProperty final : public DataModelProperty<Engine::AnimationCurve> {};
// Ref types fail IsSaveableValue even if IsMarkedSerializable is specialised for them, because the
// IsRef test is applied on top of it.
class ObjectProperty final : public DataModelProperty<Engine::Ref<Engine::Object>> {};
class SpriteProperty final : public DataModelProperty<Engine::Ref<Engine::Sprite>> {};
class ComponentProperty final : public DataModelProperty<Engine::Ref<Engine::Component>> {};
class CameraProperty final : public DataModelProperty<Engine::Ref<Engine::Camera>> {};

} // namespace Tavrin::MVVM::Runtime::Members
