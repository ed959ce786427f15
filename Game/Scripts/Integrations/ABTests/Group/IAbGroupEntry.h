#pragma once

#include <string>

#include "Engine/Core/Object.h"

namespace Game::Scripts::Integrations::NEW {

// One model value that an A/B group or the default setter writes.
class IAbGroupEntry : public Engine::Reflectable {
public:
    // The GUID of the model member written, or a fixed fallback text.
    virtual std::string GUID() const = 0;
    virtual void Apply() = 0;
};

} // namespace Game::Scripts::Integrations::NEW
