/*
 * On each enable, writes two values to index 0 of the text applicator on the same object: first
 * the fixed start, then the model's target value. The last argument is true for the start, which
 * is applied at once, and false for the target, which the text runs to.
 */
#include "Game/Scripts/Runtime/UI/Income/TextApplicatorManualValueSetter.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/Text/TextApplicator.h"

namespace Game::Scripts::Runtime::UI {

using Tavrin::MVVM::Runtime::Applicators::TextApplicator;

void TextApplicatorManualValueSetter::Reflect(Engine::TypeBuilder<TextApplicatorManualValueSetter>& type) {
    type.Name("Game.Scripts.Runtime.UI.TextApplicatorManualValueSetter")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Requires<TextApplicator>()
        .ExecutionOrder(kExecutionOrder)
        .Field("_initialValue", &TextApplicatorManualValueSetter::_initialValue)
        .Field("_targetValue", &TextApplicatorManualValueSetter::_targetValue);
}
ENGINE_REFLECT_MEMBER(TextApplicatorManualValueSetter);

void TextApplicatorManualValueSetter::OnEnable() {
    auto* applicator = Owner().GetComponent<TextApplicator>();
    if (!applicator) {
        return;
    }
    // Written before the target is checked, so a missing reference still leaves a defined number
    // on screen. It is repeated on each enable, since the text would otherwise run from wherever
    // it ended last time.
    applicator->SetValue(0, std::any(_initialValue), true);
    if (!_targetValue.HasReference()) {
        Engine::Log::ErrorF("TextApplicatorManualValueSetter ({0}): no target value; the text stays at {1}",
                            Owner().Name(), _initialValue);
        return;
    }
    applicator->SetValue(0, _targetValue.ObjectValue(), false);
}

} // namespace Game::Scripts::Runtime::UI
