/*
 * Registers the three rule enums with reflection, pairing each constant with a text name. The
 * names are plain strings, independent of the C++ identifiers, so renaming a constant leaves its
 * registered name as it was, and a newly added constant needs its own Value line here.
 */
#include "Game/Scripts/Runtime/UI/Rules/HideMode.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime::UI {

ENGINE_REFLECT(HideMode) {
    type.Name("Game.Scripts.Runtime.UI.HideMode")
        .Value("CanvasGroup", HideMode::CanvasGroup)
        .Value("SetActive", HideMode::SetActive);
}
ENGINE_REFLECT(ProcessorModifier) {
    type.Name("Game.Scripts.Runtime.UI.ProcessorModifier")
        .Value("All", ProcessorModifier::All)
        .Value("Any", ProcessorModifier::Any)
        .Value("Nothing", ProcessorModifier::Nothing);
}
ENGINE_REFLECT(CompareOperation) {
    type.Name("Game.Scripts.Runtime.UI.CompareOperation")
        .Value("Higher", CompareOperation::Higher)
        .Value("Lower", CompareOperation::Lower)
        .Value("Equals", CompareOperation::Equals)
        .Value("HigherEquals", CompareOperation::HigherEquals)
        .Value("LowerEquals", CompareOperation::LowerEquals);
}

} // namespace Game::Scripts::Runtime::UI
