#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/DataModelProperty.h"
#include "Framework/2_Modules/Dependant/SharedContents/Runtime/SharedContentElement.h"

namespace Tavrin::SharedContents::Runtime {

// The model member that publishes a shared element and collects the named requests to show or hide
// it; the element is visible while some show request and no hide request is active.
class SharedContentElementProperty
    : public MVVM::Runtime::DataModelProperty<Engine::Ref<SharedContentElement>> {
public:
    using Keys = std::vector<std::string>;

    void ShowRequest(const std::string& key, bool active);
    void HideRequest(const std::string& key, bool active);
    void ClearShowRequests();
    void ClearHideRequests();
    void ClearAllRequests();

    // Logs which keys ask for what.
    void KeysDebug() const;
    std::string KeysDebugText() const;

    // Keys in the order they were first requested.
    const Keys& ShowRequestsKeys() const { return _showRequests; }
    const Keys& HideRequestsKeys() const { return _hideRequests; }
    int ShowRequests() const { return static_cast<int>(_showRequests.size()); }
    int HideRequests() const { return static_cast<int>(_hideRequests.size()); }
    bool CurrentState() const { return _currentState; }
    void SetCurrentState(bool state);

    Core::Runtime::MulticastEvent<bool> onStateChanged;

private:
    static void Switch(Keys& keys, const std::string& key, bool active);
    void UpdateState();

    Keys _showRequests;
    Keys _hideRequests;
    bool _currentState = false;
};

} // namespace Tavrin::SharedContents::Runtime
