/*
 * Declares a tutorial rule that reads another component's hide state. The owner calls Track to
 * start receiving updates through onUpdateState and Untrack to stop them; Pass can be asked at any
 * time and needs no tracking.
 */
#pragma once

#include "Engine/Core/ScopedConnection.h"
#include "Game/Scripts/Runtime/UI/Rules/TutorialRule.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime::UI {
class HideIfConstructor;
}

namespace Game::Scripts::Runtime::UI::Rules {

// Passes while a constructor hides (shows, with invert).
class HideIfValueRef final : public TutorialRule {
public:
    static void Reflect(Engine::TypeBuilder<HideIfValueRef>& type);

    bool Pass() override;
    void Track() override;
    void Untrack() override { m_changed.Disconnect(); }

    Engine::Ref<HideIfConstructor> _component;
    bool _invert = false;

private:
    Engine::ScopedConnection m_changed;
};

} // namespace Game::Scripts::Runtime::UI::Rules
