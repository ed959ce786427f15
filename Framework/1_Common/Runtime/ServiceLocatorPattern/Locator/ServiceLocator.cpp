/*
 * Keeps a map from type record to service pointer behind a reader-writer lock: lookups share the
 * lock, insertion and removal hold it alone. Both ways of registering meet in Insert, which checks
 * its arguments, adds the entry and then calls the OnRegistered hook. Keys compare by the address
 * of the type record, so a lookup matches the exact type used at registration, not a base or
 * derived one.
 */
#include "Framework/1_Common/Runtime/ServiceLocatorPattern/Locator/ServiceLocator.h"

#include <mutex>

#include <fmt/format.h>

namespace Tavrin::Core::Runtime::ServiceLocatorPattern {

namespace Detail {
void ThrowInvalidCast(const Service& service, const ServiceType& to) {
    throw Engine::InvalidCastError(fmt::format("Unable to cast object of type '{0}' to type '{1}'.",
                                               service.Type().FullName(), to.FullName()));
}
} // namespace Detail

namespace {
const ServiceType& RequireType(const ServiceType* type) {
    if (!type) {
        throw Engine::ArgumentNullError("type");
    }
    return *type;
}
} // namespace

void ServiceLocator::Register(const ServiceType* type, Service* service) {
    Insert(type, service, true);
}

void ServiceLocator::Insert(const ServiceType* type, Service* service, bool checkType) {
    // The service is checked before the type, so a call with both null reports "service".
    if (!service) {
        throw Engine::ArgumentNullError("service");
    }
    const ServiceType& key = RequireType(type);
    if (checkType && !service->Type().IsAssignableTo(key)) {
        throw Engine::ArgumentError(
            fmt::format("The given service is not assignable from the given type {0}", key.FullName()));
    }
    bool inserted = false;
    {
        std::unique_lock lock(m_mutex);
        // try_emplace leaves an existing entry untouched and gives false, so the test and the
        // insertion are one step under the lock.
        inserted = services.try_emplace(&key, service).second;
    }
    if (!inserted) {
        throw Engine::ArgumentError(fmt::format("Service of type {0} is already registered", key.FullName()));
    }
    // Called with the lock released, because m_mutex is not recursive and an override that used
    // the locator would deadlock. If an override throws, the service stays registered.
    OnRegistered(key, service);
}

Service* ServiceLocator::Get(const ServiceType* type) const {
    const ServiceType& key = RequireType(type);
    Service* found = nullptr;
    // TryGet takes the shared lock itself, so Get must not hold it as well.
    if (!TryGet(&key, found)) {
        throw Engine::NotFoundError(fmt::format("Service of type {0} is not registered", key.FullName()));
    }
    return found;
}

bool ServiceLocator::TryGet(const ServiceType* type, Service*& service) const {
    service = nullptr;
    if (!type) {
        return false;
    }
    std::shared_lock lock(m_mutex);
    auto it = services.find(type);
    if (it == services.end()) {
        return false;
    }
    service = it->second;
    return true;
}

bool ServiceLocator::IsRegistered(const ServiceType* type) const {
    const ServiceType& key = RequireType(type);
    std::shared_lock lock(m_mutex);
    return services.count(&key) != 0;
}

std::vector<Service*> ServiceLocator::Services() const {
    std::shared_lock lock(m_mutex);
    std::vector<Service*> out;
    out.reserve(services.size());
    for (const auto& [type, service] : services) {
        out.push_back(service);
    }
    return out;
}

Service* ServiceLocator::Remove(const ServiceType& type) {
    std::unique_lock lock(m_mutex);
    auto it = services.find(&type);
    if (it == services.end()) {
        return nullptr;
    }
    // Read before the erase, which invalidates the iterator.
    Service* removed = it->second;
    services.erase(it);
    return removed;
}

} // namespace Tavrin::Core::Runtime::ServiceLocatorPattern
