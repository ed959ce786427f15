#include "Framework/2_Modules/0_MVVM/Runtime/MVVMExtensions.h"

namespace Tavrin::MVVM::Runtime::MVVMExtensions {

bool TryGetMember(DataModel& model, std::string_view guid, IDataModelMember*& member) {
    return model.MembersCache().TryGetMember(guid, member);
}

bool TryGetMember(DataModel& model, std::int32_t guidHash, IDataModelMember*& member) {
    return model.MembersCache().TryGetMember(guidHash, member);
}

bool TryGetClone(const IDataModelMember& member, DataModel& clonedModel, IDataModelMember*& clone) {
    return clonedModel.MembersCache().TryGetMember(member.GUIDHash(), clone);
}

} // namespace Tavrin::MVVM::Runtime::MVVMExtensions
