#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Integrations/ABTests/Group/IAbGroupEntry.h"

namespace Game::Scripts::Integrations::NEW {

// The values of one variant of an A/B group.
struct AbGroupEntriesContainer {
    std::string Key;
    std::vector<std::shared_ptr<IAbGroupEntry>> Values;

    // Applies every entry in order; an entry that fails is logged and the rest still apply.
    void Apply();

    static void Reflect(Engine::TypeBuilder<AbGroupEntriesContainer>& type);
};

// Applies one entry; a failure (an unbound property, a listener that throws) is logged, not raised.
void ApplyEntry(IAbGroupEntry* entry);

} // namespace Game::Scripts::Integrations::NEW
