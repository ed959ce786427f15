/*
 * Builds the table of type names for save files from the engine's types, two fixed records and the
 * callbacks other areas have added.
 */
#include "Framework/2_Modules/Dependant/Saving/Runtime/Serialization/SavedTypeNames.h"

#include <vector>

#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/AdaptableSave.h"

namespace Tavrin::Saving::Runtime::SavedTypeNames {

namespace {
std::vector<std::function<void(Engine::Nrbf::TypeNameTable&)>>& Extensions() {
    // Created on first use, so Extend works from static initialisers in any order.
    static std::vector<std::function<void(Engine::Nrbf::TypeNameTable&)>> extensions;
    return extensions;
}
} // namespace

Engine::Nrbf::TypeNameTable Table() {
    // Built anew on each call; a table returned earlier does not gain callbacks added later.
    Engine::Nrbf::TypeNameTable names;
    names.AddEngineTypes();
    names.Add<AdaptableSaveEntry>(Entry, SavingLibrary);
    names.Add<MVVM::Runtime::DataModel::MemberSave>(MemberSave, MVVMLibrary);
    for (const auto& add : Extensions()) {
        add(names);
    }
    return names;
}

void Extend(std::function<void(Engine::Nrbf::TypeNameTable&)> add) {
    Extensions().push_back(std::move(add));
}

} // namespace Tavrin::Saving::Runtime::SavedTypeNames
