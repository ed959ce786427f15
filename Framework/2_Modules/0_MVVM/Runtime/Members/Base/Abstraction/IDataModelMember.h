#pragma once

#include <any>
#include <cstdint>
#include <string>

namespace Tavrin::MVVM::Runtime {

// A member of a data model as binding and state saving see it.
//
// States are untyped objects: a value type is held by value, a text as std::string (an empty
// std::any is "no text"), a list as the member's live std::shared_ptr<VersionedList<E>>.
class IDataModelMember {
public:
    virtual ~IDataModelMember() = default;

    virtual const std::string& GUID() const = 0;
    virtual std::int32_t GUIDHash() const = 0;
    // Whether the member takes part in its model's saved state.
    virtual bool SaveState() const = 0;
    virtual std::any State() const = 0;
    virtual void SetState(const std::any& state) = 0;
    // The state the member takes when no saved state exists for it.
    virtual std::any DefaultState() const = 0;
};

} // namespace Tavrin::MVVM::Runtime
