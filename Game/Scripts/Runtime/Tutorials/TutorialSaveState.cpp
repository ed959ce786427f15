/*
 * Reads and writes a tutorial's completion through one pair of methods, whichever store _saveState
 * selects. The static container is addressed by _saveID and the two property kinds by _property,
 * so only the field matching the chosen source is used.
 */
#include "Game/Scripts/Runtime/Tutorials/TutorialSaveState.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/SaveSystem.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/StaticContainer.h"

namespace Game::Scripts::Runtime::Tutorials {

ENGINE_REFLECT(SaveStateSource) {
    type.Name("Game.Scripts.Runtime.Tutorials.SaveStateSource")
        .Value("StaticContainer", SaveStateSource::StaticContainer)
        .Value("Property", SaveStateSource::Property)
        .Value("ReadOnlyProperty", SaveStateSource::ReadOnlyProperty);
}
ENGINE_REFLECT(TutorialSaveState) {
    type.Name("Game.Scripts.Runtime.Tutorials.TutorialSaveState")
        .Field("_saveState", &TutorialSaveState::_saveState)
        .Field("_saveID", &TutorialSaveState::_saveID)
        .Field("_property", &TutorialSaveState::_property);
}

bool TutorialSaveState::State() const {
    switch (_saveState) {
    case SaveStateSource::StaticContainer: {
        auto* container = Tavrin::Saving::Runtime::SaveSystem::Container();
        // Without a container the tutorial reads as not completed.
        return container && container->GetBool(_saveID, false);
    }
    case SaveStateSource::Property:
    // Both property kinds read alike; they differ only in SetState.
    case SaveStateSource::ReadOnlyProperty:
        return _property.Value();
    }
    // Reached only if _saveState holds a number outside the enumerators, such as 3.
    return false;
}

void TutorialSaveState::SetState(bool value) {
    switch (_saveState) {
    case SaveStateSource::StaticContainer:
        if (auto* container = Tavrin::Saving::Runtime::SaveSystem::Container()) {
            container->SetBool(_saveID, value);
        }
        return;
    case SaveStateSource::Property:
        _property.SetValue(value);
        return;
    // The write is dropped, so State may still return false after SetState(true); the property's
    // owner decides its value.
    case SaveStateSource::ReadOnlyProperty:
        return;
    }
}

} // namespace Game::Scripts::Runtime::Tutorials
