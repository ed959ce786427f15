#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Game/Scripts/Runtime/Level/Actors/ILevelActor.h"

namespace Game::Scripts::Runtime::Level {

// The cage that holds hostages. It sits below the characters because a hostage finds it in its
// parents and is freed by its destruction.
class Cage : public Engine::Component, public ILevelActor {
public:
    static void Reflect(Engine::TypeBuilder<Cage>& type);

    // Bursts the cage open once; later calls do nothing.
    void DestructCage();
    bool IsDestructed() const { return _destructed; }

    void OnSectionEnter(LevelSection&) override {}
    void OnSectionExit(LevelSection&) override {}
    void OnActorActivated() override {}
    void OnActorDeactivated() override {}

    // Raised once, when the cage is destroyed.
    Tavrin::Core::Runtime::MulticastEvent<> Destructed;

private:
    bool _destructed = false;
};

} // namespace Game::Scripts::Runtime::Level
