#pragma once

#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/Abstraction/IDataModelProperty.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/VersionedList.h"

namespace Tavrin::MVVM::Runtime {

// IDataModelCollectionProperty<> marks list members apart from value members; the typed form adds
// the element events. The value of a list member is its live list, seen read-only.
template <typename T = void>
class IDataModelCollectionProperty;

template <>
class IDataModelCollectionProperty<void> {
public:
    virtual ~IDataModelCollectionProperty() = default;
};

template <typename T>
class IDataModelCollectionProperty : public virtual IDataModelCollectionProperty<void>,
                                     public virtual IDataModelProperty<Sequence<T>> {
public:
    using ItemAddedCallback = typename IEventSource<T>::Handler;
    using ItemRemovedCallback = typename IEventSource<T>::Handler;

    virtual IEventSource<T>& ItemAdded() = 0;
    virtual IEventSource<T>& ItemRemoved() = 0;
};

} // namespace Tavrin::MVVM::Runtime
