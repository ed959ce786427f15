/*
 * Answers only pointer down and up events, and keeps a list of bool properties, each paired with
 * the target value for the hold. OnPointer and OnDisable are the entry points, and disabling
 * always goes through Hold(false).
 */
#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerEvents.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime::UI {

// Bool values held at their targets while a pointer is down on it.
class MVVMHoldToggle : public Engine::Component, public Engine::IPointerListener {
public:
    struct HoldState {
        Tavrin::MVVM::Runtime::Property<bool> _property;
        // True unless set otherwise, so an entry is given a target only when it is to be held at
        // false.
        bool _target = true;
    };

    static void Reflect(Engine::TypeBuilder<MVVMHoldToggle>& type);

    bool TakesPointer(Engine::PointerEventType type) const override {
        return type == Engine::PointerEventType::Down || type == Engine::PointerEventType::Up;
    }
    void OnPointer(Engine::PointerEventType type, Engine::PointerEventData& data) override;
    // A disable may come before the pointer's up event, so the hold is ended here as well.
    void OnDisable() override { Hold(false); }

    std::vector<HoldState>& Properties() { return _properties; }

private:
    void Hold(bool held);

    std::vector<HoldState> _properties;
};

} // namespace Game::Scripts::Runtime::UI
