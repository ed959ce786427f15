/*
 * Applies the values of one variant, and single entries on behalf of AbGroup, turning a thrown
 * standard exception into a log line.
 */
#include "Game/Scripts/Integrations/ABTests/Group/AbGroupEntriesContainer.h"

#include "Engine/Core/Log.h"

namespace Game::Scripts::Integrations::NEW {

void AbGroupEntriesContainer::Reflect(Engine::TypeBuilder<AbGroupEntriesContainer>& type) {
    type.Name("Game.Scripts.Integrations.NEW.AbGroupEntriesContainer")
        .Module("Game")
        .Field("Key", &AbGroupEntriesContainer::Key)
        .Field("Values", &AbGroupEntriesContainer::Values);
}
ENGINE_REFLECT_MEMBER(AbGroupEntriesContainer);

void AbGroupEntriesContainer::Apply() {
    for (const auto& entry : Values) {
        ApplyEntry(entry.get());
    }
}

void ApplyEntry(IAbGroupEntry* entry) {
    // An empty pointer in a list is skipped without a log line.
    if (!entry) {
        return;
    }
    // The catch surrounds a single entry, so the loops here and in AbGroup carry on with the next
    // one after a throw.
    try {
        entry->Apply();
    } catch (const std::exception& e) {
        Engine::Log::ErrorF("A/B entry {0} was not applied: {1}", entry->GUID(), e.what());
    }
}

} // namespace Game::Scripts::Integrations::NEW
