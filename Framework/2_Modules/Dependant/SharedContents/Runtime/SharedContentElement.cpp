/*
 * Publishes a component through its shared-content property and keeps its object's active flag in
 * step with that property's state. Creation stores the component in the property and drops old
 * requests, start applies the current state and subscribes to changes, and destruction takes back
 * both the subscription and the stored reference. The state itself lives in the property, where
 * the requests are collected.
 */
#include "Framework/2_Modules/Dependant/SharedContents/Runtime/SharedContentElement.h"

#include "Engine/Core/Exceptions.h"
#include "Framework/2_Modules/Dependant/SharedContents/Runtime/ShareContentExtensions.h"

namespace Tavrin::SharedContents::Runtime {

void SharedContentElement::Reflect(Engine::TypeBuilder<SharedContentElement>& type) {
    type.Name("Tavrin.SharedContents.Runtime.SharedContentElement")
        .Module("Tavrin.SharedContents.Runtime")
        .Base<Engine::Component>()
        .ExecutionOrder(-1)
        .Field("_sharedContent", &SharedContentElement::_sharedContent)
        .Field("_useDefaultActiveBehaviour", &SharedContentElement::_useDefaultActiveBehaviour);
}
ENGINE_REFLECT_MEMBER(SharedContentElement);

namespace {
// Throws when the reference leads to no shared element's property, so callers can use the result
// unchecked.
SharedContentElementProperty& MemberOf(const SharedContentReference& reference) {
    SharedContentElementProperty* member = ShareContentExtensions::GetShareContentMember(reference);
    if (!member) {
        throw Engine::NullReferenceError();
    }
    return *member;
}
} // namespace

void SharedContentElement::OnCreate() {
    SharedContentElementProperty& member = MemberOf(_sharedContent);
    member.SetValue(Engine::Ref<SharedContentElement>(this));
    // If leftover requests had the state at true, it turns false here, before this element
    // listens.
    member.ClearAllRequests();
}

void SharedContentElement::OnStart() {
    SharedContentElementProperty& member = MemberOf(_sharedContent);
    // Applied by hand first, because a change raised before the subscription below does not reach
    // this element.
    UpdateState();
    member.onStateChanged.Subscribe<&SharedContentElement::OnStateChanged>(this);
    _subscribed = true;
}

void SharedContentElement::OnDestroy() {
    SharedContentElementProperty* member = ShareContentExtensions::GetShareContentMember(_sharedContent);
    // Teardown tolerates an unbound reference, where creation and start throw.
    if (!member) {
        return;
    }
    if (_subscribed) {
        member->onStateChanged.Unsubscribe<&SharedContentElement::OnStateChanged>(this);
        _subscribed = false;
    }
    // Another element may have published itself since; its reference must stay.
    if (member->Value().Get() == this) {
        member->SetValue({});
    }
}

void SharedContentElement::UpdateState() {
    OnStateChanged(MemberOf(_sharedContent).CurrentState());
}

void SharedContentElement::OnStateChanged(bool state) {
    if (_useDefaultActiveBehaviour) {
        Owner().SetActive(state);
    }
}

} // namespace Tavrin::SharedContents::Runtime
