/*
 * Keeps two lists of keys, one asking to show an element and one asking to hide it, and reduces
 * them to a single visible flag. The request and clear methods edit a list and then call
 * UpdateState, which passes the result to SetCurrentState. That one raises the event when the flag
 * really changes.
 */
#include "Framework/2_Modules/Dependant/SharedContents/Runtime/SharedContentElementProperty.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Framework/2_Modules/Dependant/SharedContents/Runtime/SharedContentElement.h"

namespace Tavrin::SharedContents::Runtime {

TV_MVVM_REFLECT_MEMBER_CLASS(SharedContentElementProperty,
                             MVVM::Runtime::DataModelProperty<Engine::Ref<SharedContentElement>>,
                             "Tavrin.SharedContents.Runtime.SharedContentElementProperty")

void SharedContentElementProperty::Switch(Keys& keys, const std::string& key, bool active) {
    // A key is held once at most, so repeating a request adds nothing: after "a" is switched on
    // twice, one switch off removes it.
    auto it = std::find(keys.begin(), keys.end(), key);
    if (active && it == keys.end()) {
        keys.push_back(key);
    } else if (!active && it != keys.end()) {
        keys.erase(it);
    }
}

void SharedContentElementProperty::ShowRequest(const std::string& key, bool active) {
    Switch(_showRequests, key, active);
    UpdateState();
}

void SharedContentElementProperty::HideRequest(const std::string& key, bool active) {
    Switch(_hideRequests, key, active);
    UpdateState();
}

void SharedContentElementProperty::ClearShowRequests() {
    _showRequests.clear();
    UpdateState();
}

void SharedContentElementProperty::ClearHideRequests() {
    _hideRequests.clear();
    UpdateState();
}

// Both lists are emptied before the state is computed. Clearing hide keys first with an update in
// between could raise true and then false.
void SharedContentElementProperty::ClearAllRequests() {
    _showRequests.clear();
    _hideRequests.clear();
    UpdateState();
}

void SharedContentElementProperty::UpdateState() {
    // Hide wins: show keys "a" and "b" with hide key "c" give false, and removing "c" gives true.
    SetCurrentState(!_showRequests.empty() && _hideRequests.empty());
}

// A state set directly lasts until the next request or clear computes it again from the keys.
void SharedContentElementProperty::SetCurrentState(bool state) {
    if (state == _currentState) {
        return;
    }
    // Stored before the event goes out, so a listener reading CurrentState() sees the value it was
    // passed.
    _currentState = state;
    onStateChanged.Raise(state);
}

std::string SharedContentElementProperty::KeysDebugText() const {
    std::string text = "Share Content debug for \"" + Name() + "\".";
    if (_showRequests.empty() && _hideRequests.empty()) {
        return text + "\nAll empty!";
    }
    if (!_showRequests.empty()) {
        text += "\nShow Requests: ";
        for (const std::string& key : _showRequests) {
            text += key + "; ";
        }
    }
    if (!_hideRequests.empty()) {
        if (!_showRequests.empty()) {
            text += "| ";
        }
        text += "Hide Requests: ";
        for (const std::string& key : _hideRequests) {
            text += key + "; ";
        }
    }
    return text;
}

void SharedContentElementProperty::KeysDebug() const {
    Engine::Log::Info(KeysDebugText());
}

} // namespace Tavrin::SharedContents::Runtime
