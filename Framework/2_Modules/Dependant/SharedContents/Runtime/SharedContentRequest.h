#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ValueProviders/ValueProvider.h"
#include "Framework/2_Modules/Dependant/SharedContents/Runtime/SharedContentElementProperty.h"

namespace Tavrin::SharedContents::Runtime {

// A named request to a shared element's property, carried by whoever wants the element shown or
// hidden.
class SharedContentRequest {
public:
    enum class RequestType : std::int32_t {
        Show = 0,
        NotShow = 1,
        ClearShow = 2,
        Hide = 3,
        NotHide = 4,
        ClearHide = 5,
        ClearAll = 6,
    };

    SharedContentRequest() = default;
    explicit SharedContentRequest(SharedContentReference sharedContent);
    SharedContentRequest(SharedContentReference sharedContent, std::string key);

    // With the key's current value; a key without one is the empty text.
    void InvokeRequest(RequestType requestType);
    // A property that is not a shared element's is a null reference, as for any unbound reference.
    void InvokeRequest(const std::string& key, RequestType requestType);

    std::string Key() const;
    SharedContentReference& SharedContent() { return _sharedContent; }
    MVVM::Runtime::ValueProvider<MVVM::Runtime::NullableString>& KeyProvider() { return _key; }

    static void Reflect(Engine::TypeBuilder<SharedContentRequest>& type);

protected:
    MVVM::Runtime::ValueProvider<MVVM::Runtime::NullableString> _key{
        MVVM::Runtime::NullableString("request-key")};
    SharedContentReference _sharedContent;
};

// A request of one fixed kind.
class GenericSharedContentRequest : public SharedContentRequest {
public:
    GenericSharedContentRequest() = default;
    GenericSharedContentRequest(SharedContentReference sharedContent, RequestType requestType);

    void GenericInvoke() { InvokeRequest(_requestType); }
    RequestType GetRequestType() const { return _requestType; }

    static void Reflect(Engine::TypeBuilder<GenericSharedContentRequest>& type);

private:
    RequestType _requestType = RequestType::Show;
};

// A request that follows an on/off state, one kind for each.
class StatableSharedContentRequest : public SharedContentRequest {
public:
    StatableSharedContentRequest() = default;
    StatableSharedContentRequest(SharedContentReference sharedContent, RequestType enableState,
                                 RequestType disableState);

    void InvokeState(bool state) { InvokeRequest(state ? _enableState : _disableState); }

    static void Reflect(Engine::TypeBuilder<StatableSharedContentRequest>& type);

private:
    RequestType _enableState = RequestType::Show;
    RequestType _disableState = RequestType::NotShow;
};

} // namespace Tavrin::SharedContents::Runtime
