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

bool Compare(CompareOperation operation, int value, int target) {
    switch (operation) {
    case CompareOperation::Higher:
        return value > target;
    case CompareOperation::Lower:
        return value < target;
    case CompareOperation::Equals:
        return value == target;
    case CompareOperation::HigherEquals:
        return value >= target;
    case CompareOperation::LowerEquals:
        return value <= target;
    }
    return false;
}

} // namespace Game::Scripts::Runtime::UI
