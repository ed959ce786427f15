/*
 * Registers the requester component with its list of requests and sends that list on demand.
 */
#include "Framework/2_Modules/Dependant/SharedContents/Runtime/SharedContentRequester.h"

namespace Tavrin::SharedContents::Runtime {

void SharedContentRequester::Reflect(Engine::TypeBuilder<SharedContentRequester>& type) {
    type.Name("Tavrin.SharedContents.Runtime.SharedContentRequester")
        .Module("Tavrin.SharedContents.Runtime")
        .Base<Engine::Component>()
        .Field("_requests", &SharedContentRequester::_requests);
}
ENGINE_REFLECT_MEMBER(SharedContentRequester);

void SharedContentRequester::Invoke() {
    // List order matters: ClearAll followed by Show leaves the key active, the reverse leaves
    // nothing. A request that throws stops the ones after it.
    for (GenericSharedContentRequest& request : _requests) {
        request.GenericInvoke();
    }
}

} // namespace Tavrin::SharedContents::Runtime
