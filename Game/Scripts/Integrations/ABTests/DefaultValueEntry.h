#pragma once

#include <functional>
#include <memory>

#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Integrations/ABTests/Group/IAbGroupEntry.h"

namespace Tavrin::MVVM::Runtime {
class DataModel;
}

namespace Game::Scripts::Integrations::NEW {

// A value the A/B tests manager writes into its model at start.
struct DefaultValueEntry {
    std::shared_ptr<IAbGroupEntry> _entry;
    /// Set by the settings validation: the entry names no remote-configurable member of the model.
    bool IsNotValid = false;
    /// Filled by the settings validation.
    std::function<Tavrin::MVVM::Runtime::DataModel*()> GetDataModel;

    void Apply();

    static void Reflect(Engine::TypeBuilder<DefaultValueEntry>& type);
};

} // namespace Game::Scripts::Integrations::NEW
