/*
 * Supplies what members share: a starting GUID, the link to their model, and refusing defaults for
 * saved state. Property members override all three state methods, while event members keep these.
 */
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/DataModelMember.h"

#include "Engine/Core/Exceptions.h"
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"

namespace Tavrin::MVVM::Runtime {

DataModelMember::DataModelMember() : _guid(Core::Runtime::GUIDField::Default()) {}

// Refusing by default matches the two JSON methods below, which throw; a member type that gains
// state must override the three together.
bool DataModelMember::AcceptsState(const std::any&) const {
    return false;
}

nlohmann::json DataModelMember::StateToJson(const std::any&) const {
    throw Engine::NotSupportedError(fmt::format("{0} has no saved state", ToString()));
}

std::any DataModelMember::StateFromJson(const nlohmann::json&) const {
    throw Engine::NotSupportedError(fmt::format("{0} has no saved state", ToString()));
}

// Only this member's reference changes; the model's own member list is not touched.
void DataModelMember::SetModel(DataModel* model) {
    _model.Reset(model);
}

void DataModelMember::Reflect(Engine::TypeBuilder<DataModelMember>& type) {
    type.Name("Tavrin.MVVM.Runtime.DataModelMember")
        .Module("Tavrin.MVVM.Runtime")
        .Base<Engine::Asset>()
        .Field("_guid", &DataModelMember::_guid)
        .Field("_model", &DataModelMember::_model);
}
ENGINE_REFLECT_MEMBER(DataModelMember);

} // namespace Tavrin::MVVM::Runtime
