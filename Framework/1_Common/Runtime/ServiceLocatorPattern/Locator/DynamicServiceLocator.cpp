/*
 * Adds events to the base locator's registration and removal, raising each one only after the map
 * has changed and the base's lock has been released.
 */
#include "Framework/1_Common/Runtime/ServiceLocatorPattern/Locator/DynamicServiceLocator.h"

namespace Tavrin::Core::Runtime::ServiceLocatorPattern {

bool DynamicServiceLocator::Unregister(const ServiceType* type) {
    if (!type) {
        throw Engine::ArgumentNullError("type");
    }
    Service* removed = Remove(*type);
    if (!removed) {
        return false;
    }
    // The entry is already gone here, so a subscriber that looks the type up won't find the
    // removed service.
    if (onUnregistered.HasSubscribers()) {
        onUnregistered.Raise(*type, removed);
    }
    return true;
}

void DynamicServiceLocator::OnRegistered(const ServiceType& type, Service* service) {
    if (onRegistered.HasSubscribers()) {
        onRegistered.Raise(type, service);
    }
}

} // namespace Tavrin::Core::Runtime::ServiceLocatorPattern
