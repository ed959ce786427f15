#pragma once

#include <cstddef>
#include <vector>

#include "Framework/1_Common/Runtime/ModularEntitiesSystem/IModule.h"

namespace Tavrin::Common::Runtime {

template <typename OwnerType>
class ModulesContainer;

template <typename OwnerType = void>
class IModulesOwner;

template <>
class IModulesOwner<void> {
public:
    virtual ~IModulesOwner() = default;
};

template <typename OwnerType>
class IModulesOwner : public IModulesOwner<void> {
public:
    using ModuleList = std::vector<IModule<OwnerType>*>;

    virtual ModulesContainer<OwnerType>& Modules() = 0;
    // Init and LateInit at once, DelayedInit one frame later; for modules made after start-up.
    virtual void RegisterModule(IModule<OwnerType>* module) = 0;

    // Every module on the owner's object and below it, inactive ones included, in hierarchy order.
    // The list is the owner's own and valid until the next query at the same nesting level.
    virtual const ModuleList& FindAllModules() = 0;
    // A query whose list stays reserved for the caller until ReleaseQuery, so queries made while it
    // is walked (nested ones) get lists of their own.
    virtual std::size_t AcquireQuery() = 0;
    virtual const ModuleList& QueryList(std::size_t slot) const = 0;
    virtual void ReleaseQuery(std::size_t slot) = 0;
};

} // namespace Tavrin::Common::Runtime
