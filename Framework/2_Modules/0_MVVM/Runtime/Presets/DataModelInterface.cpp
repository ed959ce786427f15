/*
 * Reflects the model reference of the interface base and binds the member fields of derived
 * interfaces by looking up GUID hashes in the model's member cache.
 */
#include "Framework/2_Modules/0_MVVM/Runtime/Presets/DataModelInterface.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"

namespace Tavrin::MVVM::Runtime {

void DataModelInterface::Reflect(Engine::TypeBuilder<DataModelInterface>& type) {
    type.Name("Tavrin.MVVM.Runtime.DataModelInterface")
        .Module("Tavrin.MVVM.Runtime")
        .Field("_model", &DataModelInterface::_model);
}
ENGINE_REFLECT_MEMBER(DataModelInterface);

void DataModelInterface::CacheReference(DataModelMemberReference& reference, std::int32_t guidHash) {
    IDataModelMember* member = nullptr;
    if (DataModel* model = _model.Get()) {
        if (!model->MembersCache().TryGetMember(guidHash, member)) {
            Engine::Log::Error(
                fmt::format("<b>{0}</b>: Can't restore reference to member with guid hash {1} ({2})",
                            "DataModelInterface", guidHash, reference.ToString()));
        }
    }
    // Reached on every path: without a model it passes null, so a binding to an earlier model does
    // not outlast SetModel(nullptr).
    reference.SetReference(member);
}

} // namespace Tavrin::MVVM::Runtime
