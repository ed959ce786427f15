/*
 * Declares a component that ties a haptic preset to a button, holding the click connection from
 * OnCreate to OnDestroy.
 */
#pragma once

#include "Engine/Core/ScopedConnection.h"
#include "Engine/Scene/Component.h"
#include "Sdk/Haptics/Haptics.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime::UI {

// Plays a haptic preset on each click of its button.
class ButtonVibration : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<ButtonVibration>& type);

    void OnCreate() override;
    // The click callback captures this, so the connection is cut before the component goes away.
    void OnDestroy() override { m_click.Disconnect(); }

    void SetPreset(Sdk::Haptics::HapticPreset preset) { _presetType = preset; }

private:
    Sdk::Haptics::HapticPreset _presetType = Sdk::Haptics::HapticPreset::LightImpact;
    Engine::ScopedConnection m_click;
};

} // namespace Game::Scripts::Runtime::UI
