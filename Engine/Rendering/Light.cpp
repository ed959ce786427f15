/*
 * Describes the light types, the light component and the scene's render settings to the reflection
 * system, so that generic code can read and write them by name.
 */
#include "Engine/Rendering/Light.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Material.h"

namespace Engine {

ENGINE_REFLECT(LightType) {
    type.Name("Engine.LightType")
        .Value("Directional", LightType::Directional)
        .Value("Point", LightType::Point)
        .Value("Spot", LightType::Spot);
}
ENGINE_REFLECT(LightShadows) {
    type.Name("Engine.LightShadows")
        .Value("None", LightShadows::None)
        .Value("Hard", LightShadows::Hard)
        .Value("Soft", LightShadows::Soft);
}
// A plain value without a component base; SceneRenderSettings holds one as its single field.
ENGINE_REFLECT(RenderSettingsState) {
    type.Name("Engine.RenderSettingsState")
        .Field("fog", &RenderSettingsState::fog)
        .Field("fogColor", &RenderSettingsState::fogColor)
        .Field("fogMode", &RenderSettingsState::fogMode)
        .Field("fogDensity", &RenderSettingsState::fogDensity)
        .Field("fogStartDistance", &RenderSettingsState::fogStartDistance)
        .Field("fogEndDistance", &RenderSettingsState::fogEndDistance)
        .Field("ambientLight", &RenderSettingsState::ambientLight)
        .Field("ambientIntensity", &RenderSettingsState::ambientIntensity)
        .Field("skybox", &RenderSettingsState::skybox);
}

// There is no on/off field among these, because a light is switched off by disabling the
// component.
void Light::Reflect(TypeBuilder<Light>& type) {
    type.Name("Engine.Light")
        .Module("Engine")
        .Base<Component>()
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("shadows", &Light::shadows);
}
ENGINE_REFLECT_MEMBER(Light);

// The whole settings block is registered as one nested field. OnEnable assigns it in one piece to
// the shared render settings, so values left at their defaults also replace what was there.
void SceneRenderSettings::Reflect(TypeBuilder<SceneRenderSettings>& type) {
    type.Name("Engine.SceneRenderSettings")
        .Module("Engine")
        .Base<Component>()
        .Field("settings", &SceneRenderSettings::settings);
}
ENGINE_REFLECT_MEMBER(SceneRenderSettings);

} // namespace Engine
