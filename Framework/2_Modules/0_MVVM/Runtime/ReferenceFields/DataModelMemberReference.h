#pragma once

#include <string>

#include "Engine/Core/Exceptions.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/Abstraction/IDataModelMember.h"

namespace Tavrin::MVVM::Runtime {

// A serializable reference to one member of a data model, held by components, assets and model
// interfaces; every operation forwards to the member. A binder may re-target it to the member with
// the same GUID in a cloned model.
class DataModelMemberReference {
public:
    virtual ~DataModelMemberReference() = default;

    bool HasReference() const { return Reference() != nullptr; }
    virtual IDataModelMember* Reference() const = 0;
    // Stores the member when it is of the reference's kind; anything else leaves it unbound.
    virtual void SetReference(IDataModelMember* member) = 0;
    // Runs each time the holder's fields were loaded.
    virtual void AfterLoad() = 0;
    virtual void BeforeSave() {}
    // The reference's kind as text, for messages.
    virtual std::string ToString() const { return "Tavrin.MVVM.Runtime.DataModelMemberReference"; }

protected:
    [[noreturn]] static void ThrowUnbound() { throw Engine::NullReferenceError(); }
};

} // namespace Tavrin::MVVM::Runtime
