/*
 * Lets code reach a scope's locator without knowing the concrete scope or how its locator was
 * made.
 */
#pragma once

#include <memory>

#include "Framework/1_Common/Runtime/ServiceLocatorPattern/Locator/IServiceLocator.h"

namespace Tavrin::Core::Runtime::ServiceLocatorPattern {

class IServiceScope {
public:
    virtual ~IServiceScope() = default;
    virtual IServiceLocator* Locator() const = 0;
};

} // namespace Tavrin::Core::Runtime::ServiceLocatorPattern
