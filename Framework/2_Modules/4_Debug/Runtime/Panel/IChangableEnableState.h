#pragma once

#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"

namespace Tavrin::Core::Runtime::Debugging {

// Something of the debug panel that is switched on and off and says so.
class IChangableEnableState {
public:
    virtual ~IChangableEnableState() = default;
    virtual bool EnableState() const = 0;
    // Raised with the new state.
    virtual MulticastEvent<bool>& onEnableStateChanged() = 0;
};

} // namespace Tavrin::Core::Runtime::Debugging
