/*
 * Free functions that find a model's members, follow references to them and locate their
 * counterparts in a clone. Lookups go through the model's cached index, so they may rebuild it,
 * which is why the model is taken as non-const.
 */
#include "Framework/2_Modules/0_MVVM/Runtime/MVVMExtensions.h"

namespace Tavrin::MVVM::Runtime::MVVMExtensions {

bool TryGetMember(DataModel& model, std::string_view guid, IDataModelMember*& member) {
    return model.MembersCache().TryGetMember(guid, member);
}

bool TryGetMember(DataModel& model, std::int32_t guidHash, IDataModelMember*& member) {
    return model.MembersCache().TryGetMember(guidHash, member);
}

// Matches by hash alone and does not check that the model really is a clone.
bool TryGetClone(const IDataModelMember& member, DataModel& clonedModel, IDataModelMember*& clone) {
    return clonedModel.MembersCache().TryGetMember(member.GUIDHash(), clone);
}

IDataModelMember* GetMember(const Property<>& property) {
    return property.Reference();
}

IDataModelMember* GetMember(const Event<>& event) {
    return event.Reference();
}

bool TryGetClone(const Property<>& property, DataModel& clonedModel, DataModelProperty<>*& clone) {
    // A counterpart of another class gives null and false, the same as a missing one.
    clone = Detail::CloneAs<DataModelProperty<>>(property, clonedModel);
    return clone != nullptr;
}

bool TryGetClone(const Event<>& event, DataModel& clonedModel, DataModelEvent<>*& clone) {
    clone = Detail::CloneAs<DataModelEvent<>>(event, clonedModel);
    return clone != nullptr;
}

// Null when the bindable is not a component.
Engine::Component* GetComponent(IDataModelBindable& bindable) {
    return dynamic_cast<Engine::Component*>(&bindable);
}

} // namespace Tavrin::MVVM::Runtime::MVVMExtensions
