/*
 * Ties a save to its save system. Register stores the pointer that RequireSaveSystem and
 * ReportUnreadPart rely on: without it the first throws, while the second still writes to the log.
 */
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/SaveableBase.h"

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/SaveSystem.h"

namespace Tavrin::Saving::Runtime {

ENGINE_REFLECT(NestedAsset) {
    type.Name("Tavrin.Saving.Runtime.NestedAsset").Module("Tavrin.Saving.Runtime").Base<Engine::Asset>();
}

// Lists the inherited _editorName here, as the NestedAsset description has no fields. Being a
// member, this function can name protected fields.
void SaveableBase::Reflect(Engine::TypeBuilder<SaveableBase>& type) {
    type.Name("Tavrin.Saving.Runtime.SaveableBase")
        .Module("Tavrin.Saving.Runtime")
        .Base<NestedAsset>()
        .Field("_editorName", &SaveableBase::_editorName)
        .Field("_saveID", &SaveableBase::_saveID);
}
ENGINE_REFLECT_MEMBER(SaveableBase);

bool SaveableBase::Register(Runtime::SaveSystem& saveSystem) {
    // Set before the ID is checked and kept on refusal, so a non-null SaveSystem() doesn't prove
    // that the save was accepted.
    _saveSystem = &saveSystem;
    return saveSystem.AddSavedItem(this);
}

Runtime::SaveSystem& SaveableBase::RequireSaveSystem() const {
    if (!_saveSystem) {
        throw Engine::InvalidOperationError(
            fmt::format("The save {0} is not registered with a save system", ToString()));
    }
    return *_saveSystem;
}

void SaveableBase::ReportUnreadPart(std::string what) const {
    if (_saveSystem) {
        _saveSystem->ReportUnreadPart(std::move(what));
    } else {
        Engine::Log::Error(fmt::format("{0}: {1}", ToString(), what));
    }
}

} // namespace Tavrin::Saving::Runtime
