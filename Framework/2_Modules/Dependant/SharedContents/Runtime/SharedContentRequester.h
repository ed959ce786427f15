/*
 * Declares a component that holds a list of generic requests, each with its own property, key and
 * kind.
 */
#pragma once

#include <vector>

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/Dependant/SharedContents/Runtime/SharedContentRequest.h"

namespace Tavrin::SharedContents::Runtime {

// Sends authored requests when an interface event calls Invoke.
class SharedContentRequester : public Engine::Component {
public:
    void Invoke();

    // Hands out the live list, so edits take effect at the next Invoke.
    std::vector<GenericSharedContentRequest>& Requests() { return _requests; }

    static void Reflect(Engine::TypeBuilder<SharedContentRequester>& type);

private:
    std::vector<GenericSharedContentRequest> _requests;
};

} // namespace Tavrin::SharedContents::Runtime
