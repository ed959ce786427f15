#pragma once

#include "Engine/Core/Object.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"

namespace Game::Scripts::Runtime::UI::Rules {

// A condition a button tutorial shows under; while tracked it sends its new state itself.
class TutorialRule : public Engine::Reflectable {
public:
    virtual bool Pass() = 0;
    virtual void Track() = 0;
    virtual void Untrack() = 0;

    Tavrin::Core::Runtime::MulticastEvent<bool> onUpdateState;

protected:
    void UpdateRequest(bool state) { onUpdateState.Raise(state); }
};

} // namespace Game::Scripts::Runtime::UI::Rules
