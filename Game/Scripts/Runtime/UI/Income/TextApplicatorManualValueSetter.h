#pragma once

#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"

namespace Game::Scripts::Runtime::UI {

// Makes a number text run from a fixed start to a model value each time it is shown (the money
// counter of the end screens). Runs after the text applicator has bound its model.
class TextApplicatorManualValueSetter : public Engine::Component {
public:
    static constexpr int kExecutionOrder = 200;

    void SetInitialValue(int value) { _initialValue = value; }
    Tavrin::MVVM::Runtime::Property<>& TargetValue() { return _targetValue; }

    void OnEnable() override;

    static void Reflect(Engine::TypeBuilder<TextApplicatorManualValueSetter>& type);

private:
    int _initialValue = 0;
    /// The value the text runs to.
    Tavrin::MVVM::Runtime::Property<> _targetValue;
};

} // namespace Game::Scripts::Runtime::UI
