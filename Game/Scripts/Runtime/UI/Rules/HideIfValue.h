#pragma once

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

// Shows its one target unless the int value compares true with the target number (inverted with
// invert); the look stays when disabled.
class HideIfValue : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<HideIfValue>& type);

    void OnEnable() override;
    void OnDisable() override;

    // Authoring from code.
    void Set(CompareOperation operation, int target, bool invert) {
        _operation = operation;
        _targetValue = target;
        _invert = invert;
    }
    void SetMode(HideMode mode) { _mode = mode; }
    Tavrin::MVVM::Runtime::Property<int>& Value() { return _value; }
    void SetCanvasGroup(Engine::CanvasGroup* group) { _canvasGroup.Reset(group); }
    void SetTargetObject(Engine::SceneObject* object) { _targetObject.Reset(object); }

    // The rule's look for a value.
    static bool Visible(CompareOperation operation, int value, int target, bool invert) {
        return !(Compare(operation, value, target) != invert);
    }

private:
    void Apply(int value);
    void OnValueChanged(const int& previous, const int& value);

    // What a change reads, side by side: a change reaches many rules, each touching one line.
    CompareOperation _operation = CompareOperation::LowerEquals;
    HideMode _mode = HideMode::CanvasGroup;
    int _targetValue = 0;
    bool _invert = false;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::SceneObject> _targetObject;
    /// Editor-only: no effect at run time.
    bool _ignoreInEditor = false;
    Tavrin::MVVM::Runtime::Property<int> _value;

    Engine::ScopedConnection m_changed;
};

} // namespace Game::Scripts::Runtime::UI
