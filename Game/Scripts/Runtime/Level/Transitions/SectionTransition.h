#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Curves/AnimationCurve.h"
#include "Engine/Curves/VertexPath.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Game/Scripts/Runtime/Level/Transitions/Paths/TimeEventDefinition.h"
#include "Game/Scripts/Runtime/Level/Transitions/Paths/TransitionPath.h"
#include "Game/Scripts/Runtime/Level/Transitions/PlayerTransitionDriver.h"
#include "Game/Scripts/Runtime/Level/Transitions/TransitionImplBase.h"

namespace Game::Scripts::Runtime::Characters {
class Player;
}

namespace Game::Scripts::Runtime::Level {
class LevelSection;
}

namespace Game::Scripts::Runtime::Level::Transitions {

// Moves the player from its section to the connected one along a path that its builder lays out.
class SectionTransition : public Engine::Component {
public:
    using TimeEventDefinition = Transitions::TimeEventDefinition;

    static void Reflect(Engine::TypeBuilder<SectionTransition>& type);

    SectionTransition();
    ~SectionTransition() override;

    // A builder that can lay a path, and a connected section that is switched on.
    bool Valid() const;
    LevelSection* ConnectedSection() const { return _connectedSection.Get(); }
    TransitionImplBase* Builder() const { return _transition.get(); }
    const Engine::AnimationCurve& SpeedOverPath() const { return _speedOverPath; }
    const Engine::AnimationCurve& RotationOverPath() const { return _rotationOverPath; }
    // The builder's bounds, or an empty box at the component's position without one.
    Engine::Bounds Bounds() const;

    void OverrideConnectedSection(LevelSection* section);
    void OverrideTransition(std::unique_ptr<TransitionImplBase> transition);

    // The builder's path and events from the target's pose.
    std::shared_ptr<TransitionPath> CreatePathFromTransition(const Engine::Transform& target) const;
    // A smooth path through the world points, sampled relative to this component's transform.
    Engine::VertexPath CreatePath(const std::vector<Engine::Vector3>& points) const;
    // The same relative to any transform; a finish run lays its paths like this too.
    static Engine::VertexPath CreatePath(const Engine::Transform& space,
                                         const std::vector<Engine::Vector3>& points);
    // The builder's path and events from the target's pose, sampled relative to space.
    static std::shared_ptr<TransitionPath> CreatePath(const Engine::Transform& space,
                                                      const TransitionImplBase& builder,
                                                      const Engine::Transform& target);

    // Carries the player to the end point along a new path (at once when immediate), telling it the
    // transition's start, progress and end.
    Engine::Routine Transition(Characters::Player& player, bool immediate);

    // True when a transition starts, false when it ends.
    Tavrin::Core::Runtime::MulticastEvent<bool> onChangedActiveState;

    void OnStart() override;

private:
    static Engine::Routine Run(Engine::Ref<SectionTransition> self, Engine::Ref<Characters::Player> player,
                               bool immediate);
    // Reports a transition that would stop the level half way: a path without the jump events, which
    // the player refuses, or a speed that never gets anywhere.
    void CheckCarriesThePlayer() const;

    std::unique_ptr<TransitionImplBase> _transition;
    /// Blend from facing along the path (0) to the end point's rotation (1), over path progress.
    Engine::AnimationCurve _rotationOverPath;
    /// Speed multiplier over path progress.
    Engine::AnimationCurve _speedOverPath;
    Engine::Ref<LevelSection> _connectedSection;
};

} // namespace Game::Scripts::Runtime::Level::Transitions
