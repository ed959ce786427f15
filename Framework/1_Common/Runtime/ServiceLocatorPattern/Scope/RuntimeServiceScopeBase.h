#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "Framework/1_Common/Runtime/ServiceLocatorPattern/Scope/IServiceScope.h"

namespace Tavrin::Core::Runtime::ServiceLocatorPattern {

// A scene component that makes a locator and fills it when its object is created. It runs before
// ordinary components of its scene.
class RuntimeServiceScopeBase : public Engine::Component, public IServiceScope {
public:
    IServiceLocator* Locator() const override { return m_locator.get(); }

protected:
    // A derived scope that overrides this calls the base first.
    void OnCreate() override;
    virtual std::shared_ptr<IServiceLocator> CreateLocator() = 0;
    virtual void Configure(IServiceLocator& locator) = 0;

private:
    std::shared_ptr<IServiceLocator> m_locator;
};

} // namespace Tavrin::Core::Runtime::ServiceLocatorPattern
