#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEventData.h"
#include "Game/Scripts/Runtime/Level/Actors/ILevelActor.h"

namespace Game::Scripts::Runtime::Chests {
class KeyDropPoint;
}

namespace Game::Scripts::Runtime::Level {

class CageElement;

// The cage that holds hostages. It sits below the characters because a hostage finds it in its
// parents and is freed by its destruction. Its bars are collected when its section becomes active;
// a rope tied to one of them bursts the whole cage.
class Cage : public Engine::Component, public ILevelActor {
public:
    using OpenSound = Tavrin::Core::Runtime::Optional<
        Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData>>;

    static void Reflect(Engine::TypeBuilder<Cage>& type);

    // Bursts the cage open once, and only after its bars were collected; later calls do nothing.
    void DestructCage();
    bool IsDestructed() const { return _destructed; }
    // The bars were collected (the cage's section became active).
    bool ElementsCollected() const { return m_collected; }
    const std::vector<Engine::Ref<CageElement>>& Elements() const { return m_elements; }

    void OnSectionEnter(LevelSection&) override {}
    void OnSectionExit(LevelSection&) override {}
    void OnActorActivated() override;
    void OnActorDeactivated() override {}

    // Raised once, when the cage is destroyed.
    Tavrin::Core::Runtime::MulticastEvent<> Destructed;

    // Settings, for content built in code.
    void SetForce(Engine::Transform* point, float value, float radius);
    void SetKeyDropPoint(Chests::KeyDropPoint* point);

    void OnDestroy() override;

private:
    void ReleaseElements();

    Engine::Ref<Engine::Transform> _forcePoint;
    float _forceValue = 10;
    float _forceRadius = 5;
    Engine::Ref<Chests::KeyDropPoint> _keyDropPoint;
    OpenSound _openCageSound;

    bool _destructed = false;
    bool m_collected = false;
    std::vector<Engine::Ref<CageElement>> m_elements;
};

} // namespace Game::Scripts::Runtime::Level
