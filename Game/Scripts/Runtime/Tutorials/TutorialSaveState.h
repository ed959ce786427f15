#pragma once

#include <cstdint>

#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/SaveID.h"

namespace Game::Scripts::Runtime::Tutorials {

enum class SaveStateSource : std::int32_t { StaticContainer = 0, Property = 1, ReadOnlyProperty = 2 };

// Where a tutorial keeps its completion: a bool of the static container, or a model property that
// is written, or only read.
struct TutorialSaveState {
    SaveStateSource _saveState = SaveStateSource::StaticContainer;
    Tavrin::Saving::Runtime::SaveID _saveID;
    Tavrin::MVVM::Runtime::Property<bool> _property;

    bool State() const;
    void SetState(bool value);
};

} // namespace Game::Scripts::Runtime::Tutorials
