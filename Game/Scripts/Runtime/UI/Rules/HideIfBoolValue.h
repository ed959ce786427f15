#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/ScopedConnection.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"
#include "Game/Scripts/Runtime/UI/Rules/HideMode.h"

namespace Engine {
class CanvasGroup;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::UI {

// Shows its targets while a bool value is false (true with invert); the look stays when disabled.
class HideIfBoolValue : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<HideIfBoolValue>& type);

    void OnEnable() override;
    void OnDisable() override;

    // Authoring from code.
    void SetMode(HideMode mode) { _mode = mode; }
    void SetInvert(bool invert) { _invert = invert; }
    Tavrin::MVVM::Runtime::Property<bool>& Value() { return _value; }
    void SetCanvasGroups(const std::vector<Engine::CanvasGroup*>& groups);
    void SetTargetObjects(const std::vector<Engine::SceneObject*>& objects);

private:
    void Apply(bool value);
    void OnValueChanged(const bool& previous, const bool& value);

    HideMode _mode = HideMode::CanvasGroup;
    Tavrin::MVVM::Runtime::Property<bool> _value;
    bool _invert = false;
    /// Used in CanvasGroup mode.
    std::vector<Engine::Ref<Engine::CanvasGroup>> _canvasGroups;
    /// Used in SetActive mode.
    std::vector<Engine::Ref<Engine::SceneObject>> _targetObjects;

    Engine::ScopedConnection m_changed;
};

} // namespace Game::Scripts::Runtime::UI
