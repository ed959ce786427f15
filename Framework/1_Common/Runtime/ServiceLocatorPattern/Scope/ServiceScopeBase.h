#pragma once

#include <memory>
#include <utility>

#include "Framework/1_Common/Runtime/ServiceLocatorPattern/Locator/ServiceLocator.h"
#include "Framework/1_Common/Runtime/ServiceLocatorPattern/Scope/IServiceScope.h"

namespace Tavrin::Core::Runtime::ServiceLocatorPattern {

// A plain scope: a locator (the given one, or a new empty ServiceLocator) filled by Configure.
//
// A constructor cannot reach a derived override, so scopes are made in two phases by Create:
// construct, Configure, then the derived class's own set-up in OnConfigured. Derived constructors
// only initialise members; what follows Configure goes in OnConfigured.
class ServiceScopeBase : public IServiceScope {
public:
    template <typename Scope, typename... Args>
    static std::unique_ptr<Scope> Create(std::shared_ptr<IServiceLocator> locator, Args&&... args) {
        static_assert(std::is_base_of_v<ServiceScopeBase, Scope>, "Create makes service scopes");
        std::unique_ptr<Scope> scope(new Scope(std::forward<Args>(args)...));
        ServiceScopeBase& base = *scope;
        base.m_locator = locator ? std::move(locator) : std::make_shared<ServiceLocator>();
        base.Configure(*base.m_locator);
        base.OnConfigured();
        return scope;
    }

    // Null only for a scope not made by Create.
    IServiceLocator* Locator() const override { return m_locator.get(); }

protected:
    ServiceScopeBase() = default;
    virtual void Configure(IServiceLocator& locator) = 0;
    virtual void OnConfigured() {}

private:
    std::shared_ptr<IServiceLocator> m_locator;
};

} // namespace Tavrin::Core::Runtime::ServiceLocatorPattern
