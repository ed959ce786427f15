#pragma once

#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/MemberReferences.h"

namespace Tavrin::MVVM::Runtime {

class DataModelBinder;

// What a binder binds: implemented by scene components below it.
class IDataModelBindable {
public:
    virtual ~IDataModelBindable() = default;
    virtual bool UseReflectionsBinding() const = 0;
    virtual DataModelBinder* Binder() const = 0;
    virtual void SetBinder(DataModelBinder* binder) = 0;
    virtual void BeforeModelBinded() = 0;
    virtual MemberReferences GetUsedMembers() = 0;
    virtual void AfterModelBinded() = 0;
};

} // namespace Tavrin::MVVM::Runtime
