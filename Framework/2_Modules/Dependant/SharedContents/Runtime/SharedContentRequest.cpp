/*
 * Turns a request, made of a property reference, a key and a kind, into a call on the shared
 * element's property. The generic and statable variants add just the choice of kind; they and the
 * keyless overload all end in the two-argument InvokeRequest. The key identifies the asker, so
 * requests sharing a key on one property count as one. The reflection code registers the fields of
 * the three request classes and the names of the kinds.
 */
#include "Framework/2_Modules/Dependant/SharedContents/Runtime/SharedContentRequest.h"

#include "Engine/Core/Exceptions.h"
#include "Framework/2_Modules/Dependant/SharedContents/Runtime/ShareContentExtensions.h"

namespace Tavrin::SharedContents::Runtime {

using RequestType = SharedContentRequest::RequestType;

ENGINE_REFLECT(SharedContentRequest::RequestType) {
    type.Name("Tavrin.SharedContents.Runtime.SharedContentRequest.RequestType")
        .Module("Tavrin.SharedContents.Runtime")
        .Value("Show", RequestType::Show)
        .Value("NotShow", RequestType::NotShow)
        .Value("ClearShow", RequestType::ClearShow)
        .Value("Hide", RequestType::Hide)
        .Value("NotHide", RequestType::NotHide)
        .Value("ClearHide", RequestType::ClearHide)
        .Value("ClearAll", RequestType::ClearAll);
}

void SharedContentRequest::Reflect(Engine::TypeBuilder<SharedContentRequest>& type) {
    type.Name("Tavrin.SharedContents.Runtime.SharedContentRequest")
        .Module("Tavrin.SharedContents.Runtime")
        .Field("_key", &SharedContentRequest::_key)
        .Field("_sharedContent", &SharedContentRequest::_sharedContent);
}
ENGINE_REFLECT_MEMBER(SharedContentRequest);

// Registers just its own field; the key and the reference are registered by the base type.
void GenericSharedContentRequest::Reflect(Engine::TypeBuilder<GenericSharedContentRequest>& type) {
    type.Name("Tavrin.SharedContents.Runtime.GenericSharedContentRequest")
        .Module("Tavrin.SharedContents.Runtime")
        .Base<SharedContentRequest>()
        .Field("_requestType", &GenericSharedContentRequest::_requestType);
}
ENGINE_REFLECT_MEMBER(GenericSharedContentRequest);

void StatableSharedContentRequest::Reflect(Engine::TypeBuilder<StatableSharedContentRequest>& type) {
    type.Name("Tavrin.SharedContents.Runtime.StatableSharedContentRequest")
        .Module("Tavrin.SharedContents.Runtime")
        .Base<SharedContentRequest>()
        .Field("_enableState", &StatableSharedContentRequest::_enableState)
        .Field("_disableState", &StatableSharedContentRequest::_disableState);
}
ENGINE_REFLECT_MEMBER(StatableSharedContentRequest);

// Leaves the key at its default, "request-key". Requests built this way for the same property
// therefore share one entry until their keys are changed.
SharedContentRequest::SharedContentRequest(SharedContentReference sharedContent)
    : _sharedContent(std::move(sharedContent)) {}

SharedContentRequest::SharedContentRequest(SharedContentReference sharedContent, std::string key)
    : _key(MVVM::Runtime::NullableString(std::move(key))), _sharedContent(std::move(sharedContent)) {}

GenericSharedContentRequest::GenericSharedContentRequest(SharedContentReference sharedContent,
                                                         RequestType requestType)
    : SharedContentRequest(std::move(sharedContent)), _requestType(requestType) {}

// With the header's defaults, Show and NotShow, InvokeState(true) adds the key to the show list
// and InvokeState(false) takes it out again. Other pairs work alike: Hide and NotHide make the
// element hidden while the state is on.
StatableSharedContentRequest::StatableSharedContentRequest(SharedContentReference sharedContent,
                                                           RequestType enableState, RequestType disableState)
    : SharedContentRequest(std::move(sharedContent)), _enableState(enableState), _disableState(disableState) {
}

std::string SharedContentRequest::Key() const {
    // The empty text is a key like any other, so requests without a key value share one entry too.
    return _key.Value().value_or(std::string());
}

void SharedContentRequest::InvokeRequest(RequestType requestType) {
    InvokeRequest(Key(), requestType);
}

void SharedContentRequest::InvokeRequest(const std::string& key, RequestType requestType) {
    SharedContentElementProperty* member = ShareContentExtensions::GetShareContentMember(_sharedContent);
    // Checked before the kind is looked at, so an unbound reference throws this error even when
    // the kind is invalid as well.
    if (!member) {
        throw Engine::NullReferenceError();
    }
    // The three clear kinds ignore the key and also remove what other requesters asked for;
    // NotShow and NotHide withdraw just the given key.
    switch (requestType) {
    case RequestType::Show:
        member->ShowRequest(key, true);
        return;
    case RequestType::NotShow:
        member->ShowRequest(key, false);
        return;
    case RequestType::ClearShow:
        member->ClearShowRequests();
        return;
    case RequestType::Hide:
        member->HideRequest(key, true);
        return;
    case RequestType::NotHide:
        member->HideRequest(key, false);
        return;
    case RequestType::ClearHide:
        member->ClearHideRequests();
        return;
    case RequestType::ClearAll:
        member->ClearAllRequests();
        return;
    }
    // Reached when the number matches no enumerator, for example 7. A new kind needs its own case
    // above, or it ends here.
    throw Engine::OutOfRangeError("Specified argument was out of the range of valid values.");
}

} // namespace Tavrin::SharedContents::Runtime
