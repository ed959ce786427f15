#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Rendering/RenderingSystem.h"
#include "Engine/Scene/Component.h"

namespace Engine {

template <typename T>
class TypeBuilder;

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

// A light; switched off by disabling it.
class Light : public Component {
public:
    static void Reflect(TypeBuilder<Light>& type);
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;
    LightShadows shadows = LightShadows::None;
};

// Applies authored render settings of a scene when enabled.
class SceneRenderSettings : public Component {
public:
    static void Reflect(TypeBuilder<SceneRenderSettings>& type);
    RenderSettingsState settings;
    void OnEnable() override { RenderSettings::Get() = settings; }
};

} // namespace Engine
