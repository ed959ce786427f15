#pragma once

#include "Framework/1_Common/Runtime/ServiceLocatorPattern/Locator/ServiceLocator.h"

namespace Tavrin::Core::Runtime::ServiceLocatorPattern {

// A locator that can also unregister, and tells listeners of both.
class DynamicServiceLocator : public ServiceLocator,
                              public IUnregisterableServiceLocator,
                              public IServiceLocatorCallbacks {
public:
    using IUnregisterableServiceLocator::Unregister;

    // Throws ArgumentNullError for a null type; false (and no event) when nothing was registered.
    bool Unregister(const ServiceType* type) override;

    ServiceEvent& OnRegisteredEvent() override { return onRegistered; }
    ServiceEvent& OnUnregisteredEvent() override { return onUnregistered; }

    ServiceEvent onRegistered;
    ServiceEvent onUnregistered;

protected:
    void OnRegistered(const ServiceType& type, Service* service) override;
};

} // namespace Tavrin::Core::Runtime::ServiceLocatorPattern
