#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"

namespace Tavrin::SharedContents::Runtime {
class SharedContentElement;
} // namespace Tavrin::SharedContents::Runtime

namespace Tavrin::MVVM::Runtime {
TV_MVVM_MEMBER_TYPE_LABEL(Engine::Ref<SharedContents::Runtime::SharedContentElement>, "SharedContentElement");
} // namespace Tavrin::MVVM::Runtime

namespace Tavrin::SharedContents::Runtime {

// A reference to the model property that publishes a shared element.
using SharedContentReference = MVVM::Runtime::Property<Engine::Ref<SharedContentElement>>;

// An interface element several screens share: it publishes itself through its property and, by
// default, shows its object exactly while the property's requests say so. Its object must be active
// when the scene starts, so that it is created and listens.
class SharedContentElement : public Engine::Component {
public:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // Applies the property's current state.
    void UpdateState();

    bool UseDefaultActiveBehaviour() const { return _useDefaultActiveBehaviour; }
    void SetUseDefaultActiveBehaviour(bool use) { _useDefaultActiveBehaviour = use; }
    SharedContentReference& SharedContent() { return _sharedContent; }

    static void Reflect(Engine::TypeBuilder<SharedContentElement>& type);

protected:
    // Without the default behaviour nothing happens here; derived code or the property's listeners
    // decide what a state means.
    virtual void OnStateChanged(bool state);

private:
    SharedContentReference _sharedContent;
    bool _useDefaultActiveBehaviour = true;
    bool _subscribed = false;
};

} // namespace Tavrin::SharedContents::Runtime
