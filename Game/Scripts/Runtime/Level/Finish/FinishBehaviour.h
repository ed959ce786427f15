#pragma once

#include <memory>
#include <optional>

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Curves/AnimationCurve.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ValueProviders/ValueProvider.h"
#include "Game/Data/Models/GameEvents/GameEventsInterface.h"
#include "Game/Scripts/Runtime/Level/Transitions/Paths/TransitionPath.h"
#include "Game/Scripts/Runtime/Level/Transitions/TransitionImplBase.h"

namespace Game::Scripts::Runtime::Characters {
class Player;
}

namespace Game::Scripts::Runtime::Level::Finish {

class FinishBehaviorPattern;

// The level's finish sequence after its last section: the player runs a path laid like a section
// transition's while a pattern stages the scene before and after.
class FinishBehaviour : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<FinishBehaviour>& type);

    FinishBehaviour();
    ~FinishBehaviour() override;

    // The switch as it was when the level started (its current value before), and only with a path
    // builder that can carry the player.
    bool ValidBehaviour() const;
    // Stages, moves the player to the end point (placed at once when immediate) and stages again.
    Engine::Routine Transition(Engine::Ref<Characters::Player> player, bool immediate);

    // The builder's path from the target's pose, sampled relative to this component.
    std::shared_ptr<Transitions::TransitionPath>
    CreatePathFromTransition(const Engine::Transform& target) const;

    Transitions::TransitionImplBase* Builder() const { return _transition.get(); }
    FinishBehaviorPattern* Pattern() const { return _pattern.Get(); }
    Tavrin::MVVM::Runtime::ValueProvider<bool>& IsEnable() { return _isEnable; }

    // Raised when the enable switch changes before the level started.
    Tavrin::Core::Runtime::MulticastEvent<> onEnableChenged;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnIsEnableChanged(bool previous, bool value);
    void OnLevelStarted();
    // Reports a builder that is missing, stands still or cannot carry the player; such a finish never
    // runs, since the level would wait for it forever.
    bool CheckCarriesThePlayer() const;

    Tavrin::MVVM::Runtime::ValueProvider<bool> _isEnable;
    Engine::Ref<FinishBehaviorPattern> _pattern;
    Tavrin::MVVM::Runtime::GameEventsInterface _gameEvents;
    std::unique_ptr<Transitions::TransitionImplBase> _transition;
    /// Blend from facing along the path (0) to the end point's rotation (1), over path progress.
    Engine::AnimationCurve _rotationOverPath;
    /// Speed multiplier over path progress.
    Engine::AnimationCurve _speedOverPath;

    std::optional<bool> m_validOnStart;
    bool m_carriesThePlayer = false;
    bool m_enableSubscribed = false;
    bool m_levelStartSubscribed = false;
};

} // namespace Game::Scripts::Runtime::Level::Finish
