#pragma once

namespace Tavrin::Common::Runtime {

template <typename OwnerType = void>
class IModule;

// A part of a module owner (IModule<>): the passes that need no owner.
template <>
class IModule<void> {
public:
    virtual ~IModule() = default;
    // Every module of the owner has run Init.
    virtual void LateInit() = 0;
    // One frame after the owner started.
    virtual void DelayedInit() = 0;
};

// A part of an owner of type OwnerType.
template <typename OwnerType>
class IModule : public IModule<void> {
public:
    virtual OwnerType* Owner() const = 0;
    virtual void Init(OwnerType* owner) = 0;
};

} // namespace Tavrin::Common::Runtime
