#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ValueProviders/ValueProvider.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/ITweenHandle.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweenRunnerBase.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEventData.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Events/SceneEvent.h"
#include "Game/Scripts/Runtime/Level/Actors/ILevelActor.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/Activatable.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgent.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgentProvider.h"

namespace Engine {
class ParticleSystem;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

// A lever the player pulls with a tied rope: it drives its activatables, and with retracting on it
// springs back once they all finished, ready to be pulled again.
class ActivateLever : public Engine::Component,
                      public IRopeAgentProvider,
                      public IRopeAgent,
                      public ILevelActor {
public:
    ActivateLever();
    ~ActivateLever() override;

    Runtime::ConnectionConfig ConnectionConfig() const override {
        return Runtime::ConnectionConfig(false, 1, 0);
    }
    void RegisterRope(Rope* rope, const Connection& connection, const Weapons::ConnectedPoint& connectedPoint,
                      bool isNewConnection) override;
    void UnregisterRope(Rope*, const Connection&, const Weapons::ConnectedPoint&) override {}
    IRopeAgent* GetRopetAgent() override { return this; }
    void OnSectionEnter(LevelSection&) override {}
    void OnSectionExit(LevelSection&) override {}
    void OnActorActivated() override;
    void OnActorDeactivated() override {}

    bool Activated() const { return m_activated; }
    int CompletionCount() const { return m_completions; }
    // The rope that activated the lever; none at rest.
    Rope* ActivatingRope() const { return m_rope.Get(); }
    Tavrin::Components::Runtime::SceneEvent& ActivationEvent() { return _event; }

    void OnStart() override;
    void OnDestroy() override;

    // Authoring from code (the editor's fields).
    void SetTweens(Tavrin::Tweening::Runtime::TweenRunnerBase* press,
                   Tavrin::Tweening::Runtime::TweenRunnerBase* expand);
    void SetRetract(bool retract) { _retract = Tavrin::MVVM::Runtime::ValueProvider<bool>(retract); }
    void SetActivatables(const std::vector<Activatable*>& activatables);
    void SetTutorial(Engine::Component* tutorial) { _tutorial.Reset(tutorial); }
    void SetActivationFX(Engine::ParticleSystem* fx, float delay);

    static void Reflect(Engine::TypeBuilder<ActivateLever>& type);

private:
    void OnActivationCompleted();
    void ListenToActivatables(bool listen);
    void SetTutorialShown(bool shown);

    Engine::Ref<Tavrin::Tweening::Runtime::TweenRunnerBase> _pressTween;
    Engine::Ref<Tavrin::Tweening::Runtime::TweenRunnerBase> _expandTween;
    Tavrin::MVVM::Runtime::ValueProvider<bool> _retract{false};
    Engine::Ref<Engine::ParticleSystem> _activationFX;
    /// Seconds of game time.
    float _fxDealy = 0.2f;
    /// A component that is a world target hint.
    Engine::Ref<Engine::Component> _tutorial;
    Tavrin::Core::Runtime::Optional<
        Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData>>
        _activationSound;
    std::vector<Engine::Ref<Activatable>> _activatable;
    Tavrin::Components::Runtime::SceneEvent _event;

    std::unique_ptr<Tavrin::Tweening::Runtime::ITweenHandle> m_handle;
    bool m_activated = false;
    int m_completions = 0;
    Engine::Ref<Rope> m_rope;
    // The activatables listened to, once each subscription; kept apart from the field so a change of
    // the field never leaves a listener behind.
    std::vector<Engine::Ref<Activatable>> m_listened;
};

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
