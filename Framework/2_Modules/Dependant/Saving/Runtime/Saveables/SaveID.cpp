/*
 * Describes SaveID to reflection and defines its constructors; new GUIDs come from GUIDField.
 */
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/SaveID.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/0_Core/Types/Runtime/GUIDField.h"

namespace Tavrin::Saving::Runtime {

ENGINE_REFLECT(SaveID::IDType) {
    type.Name("Tavrin.Saving.Runtime.SaveID.IDType")
        .Module("Tavrin.Saving.Runtime")
        .Value("GUID", SaveID::IDType::GUID)
        .Value("SaveID", SaveID::IDType::SaveID);
}
ENGINE_REFLECT(SaveID) {
    type.Name("Tavrin.Saving.Runtime.SaveID")
        .Module("Tavrin.Saving.Runtime")
        .Field("idType", &SaveID::idType)
        .Field("_saveID", &SaveID::_saveID)
        .Field("_GUID", &SaveID::_GUID);
}

// ToString gives an empty text after this until _saveID is filled or idType is set to GUID.
SaveID::SaveID() : idType(IDType::SaveID) {
    GenerateGUID();
}

// _GUID stays empty, so call GenerateGUID before switching idType to GUID.
SaveID::SaveID(std::string id) : idType(IDType::SaveID), _saveID(std::move(id)) {}

std::string SaveID::NewGUID() {
    return Core::Runtime::GUIDField::NewGUID();
}

} // namespace Tavrin::Saving::Runtime
