#pragma once

#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"

namespace Tavrin::Core::Runtime::ServiceLocatorPattern {

// Services are engine objects (anything reflectable) keyed by a registered type; the locator does
// not own them.
using Service = Engine::Reflectable;
using ServiceType = Engine::TypeInfo;

namespace Detail {
// The registry record of T, looked up once.
template <typename T>
const ServiceType& TypeKey() {
    static const ServiceType& type = Engine::TypeOf<T>();
    return type;
}
[[noreturn]] void ThrowInvalidCast(const Service& service, const ServiceType& to);
} // namespace Detail

// A registry of services keyed by type. The typed forms key by the static type argument.
class IServiceLocator {
public:
    virtual ~IServiceLocator() = default;

    virtual void Register(const ServiceType* type, Service* service) = 0;
    virtual Service* Get(const ServiceType* type) const = 0;
    virtual bool TryGet(const ServiceType* type, Service*& service) const = 0;
    virtual bool IsRegistered(const ServiceType* type) const = 0;

    // The C++ type system already proved the service is a T; the check by the registry is skipped.
    template <typename T>
    void Register(T* service) {
        RegisterTyped(&Detail::TypeKey<T>(), dynamic_cast<Service*>(service));
    }
    template <typename T>
    T* Get() const {
        Service* service = Get(&Detail::TypeKey<T>());
        T* typed = dynamic_cast<T*>(service);
        if (!typed) {
            Detail::ThrowInvalidCast(*service, Detail::TypeKey<T>());
        }
        return typed;
    }
    template <typename T>
    bool TryGet(T*& service) const {
        Service* found = nullptr;
        service = TryGet(&Detail::TypeKey<T>(), found) ? dynamic_cast<T*>(found) : nullptr;
        return service != nullptr;
    }
    template <typename T>
    bool IsRegistered() const {
        return IsRegistered(&Detail::TypeKey<T>());
    }

protected:
    virtual void RegisterTyped(const ServiceType* type, Service* service) { Register(type, service); }
};

class IUnregisterableServiceLocator {
public:
    virtual ~IUnregisterableServiceLocator() = default;
    virtual bool Unregister(const ServiceType* type) = 0;
    template <typename T>
    bool Unregister() {
        return Unregister(&Detail::TypeKey<T>());
    }
};

using ServiceEvent = MulticastEvent<const ServiceType&, Service*>;

class IServiceLocatorCallbacks {
public:
    virtual ~IServiceLocatorCallbacks() = default;
    virtual ServiceEvent& OnRegisteredEvent() = 0;
    virtual ServiceEvent& OnUnregisteredEvent() = 0;
};

} // namespace Tavrin::Core::Runtime::ServiceLocatorPattern
