#pragma once

#include <shared_mutex>
#include <unordered_map>
#include <vector>

#include "Framework/1_Common/Runtime/ServiceLocatorPattern/Locator/IServiceLocator.h"

namespace Tavrin::Core::Runtime::ServiceLocatorPattern {

// Services registered once under a type and looked up by it. Insert-if-absent, lookup, containment
// and removal are each atomic, so two registrations of one type never both succeed.
class ServiceLocator : public IServiceLocator {
public:
    using IServiceLocator::Get;
    using IServiceLocator::IsRegistered;
    using IServiceLocator::Register;
    using IServiceLocator::TryGet;

    ServiceLocator() = default;
    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;

    // Throws ArgumentNullError for a null service, ArgumentError for a service that is not a `type`
    // or a type that is taken (the first registration stays).
    void Register(const ServiceType* type, Service* service) override;
    // Throws NotFoundError when nothing is registered under the type.
    Service* Get(const ServiceType* type) const override;
    // Never throws.
    bool TryGet(const ServiceType* type, Service*& service) const override;
    bool IsRegistered(const ServiceType* type) const override;

    // A snapshot of every registered service, in no defined order.
    std::vector<Service*> Services() const;

protected:
    void RegisterTyped(const ServiceType* type, Service* service) override { Insert(type, service, false); }
    // Runs after a successful registration, on the registering thread.
    virtual void OnRegistered(const ServiceType& /*type*/, Service* /*service*/) {}
    // Removes the type atomically; the removed service, or null.
    Service* Remove(const ServiceType& type);

private:
    void Insert(const ServiceType* type, Service* service, bool checkType);

    mutable std::shared_mutex m_mutex;
    std::unordered_map<const ServiceType*, Service*> services;
};

} // namespace Tavrin::Core::Runtime::ServiceLocatorPattern
