#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Physics/PhysicsCallbacks.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Game/Scripts/Runtime/Level/Actors/ILevelActor.h"

namespace Engine {
class BoxCollider;
class Collider;
class Rigidbody;
} // namespace Engine

namespace Game::Scripts::Runtime::Characters {
class Enemy;
class Hostage;
} // namespace Game::Scripts::Runtime::Characters

namespace Game::Scripts::Runtime::Level {

namespace Transitions {
class SectionTransition;
}

// What the trigger box is fitted around.
enum class ColliderFitMode : std::int32_t {
    Colliders = 0,
    Renderers = 1,
};

// One area of a level that the player fights in: a kinematic trigger box that knows the actors
// standing in it and tells them when the section enters and leaves play. At most one section is
// active at a time.
class LevelSection : public Engine::Component, public Engine::PhysicsCallbacks {
public:
    using SectionCallback = Tavrin::Core::Runtime::MulticastEvent<LevelSection&>;

    static void Reflect(Engine::TypeBuilder<LevelSection>& type);

    // The active section, or null (also once that section was destroyed with its scene).
    static LevelSection* ActiveSection();
    inline static SectionCallback sSectionActivated;
    inline static SectionCallback sSectionDeactivated;

    SectionCallback SectionActivated;
    SectionCallback SectionDeactivated;

    bool StartSection() const { return _startSection; }
    Engine::Transform* PlayerStandPoint() const { return _playerStandPoint.Get(); }
    bool Active() const { return ActiveSection() == this; }
    // The section's trigger box in the world.
    Engine::Bounds Bounds() const;
    // The transition of this section's object, looked up once.
    Transitions::SectionTransition* Transition() const;

    // The enemies and hostages below the section (switched-off ones included), found when it was
    // created; those destroyed since are left out.
    const std::vector<Characters::Enemy*>& Enemies() const;
    const std::vector<Characters::Hostage*>& Hostages() const;

    // The actors inside the box, in the order they entered. Actors that were destroyed are left out;
    // those whose colliders all went are told they left first.
    const std::vector<ILevelActor*>& CurrentActors();

    // Becomes the active section unless one (this or another) already is.
    void Activate();
    // Stops being the active section; nothing when it is not.
    void Deactivate();
    void ActivateActors();
    void DeactivateActors();
    void SetTransformToStartPoint(Engine::Transform& target) const;
    // Fits the trigger box around the content below the section; an authoring aid.
    void AdjustCollider(ColliderFitMode mode);

    // Settings, for content built in code.
    void SetStartSection(bool start) { _startSection = start; }
    void SetPlayerStandPoint(Engine::Transform* point) { _playerStandPoint.Reset(point); }
    void SetZoneActivationEvent(Tavrin::MVVM::Runtime::Event<> zoneEvent) {
        _zoneActivationEvent = std::move(zoneEvent);
    }

    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    // An actor inside the box with the colliders that hold it there: it leaves with the last.
    struct ActorEntry {
        ILevelActor* actor = nullptr;
        Engine::Ref<Engine::Object> object; // the actor as an engine object, to notice its end
        bool isObject = false;
        std::vector<Engine::Ref<Engine::Collider>> colliders;
    };

    static bool Gone(const Engine::Ref<Engine::Collider>& collider);
    bool Alive(const ActorEntry& entry) const { return !entry.isObject || entry.object; }
    // The level actors on the collider's object and its parents (active ones), into the shared list.
    void CollectActors(Engine::Collider& other);
    // Drops destroyed actors and lets out those whose colliders all went.
    void Prune();
    // Takes the entry out of the list, keeping its collider list for the next actor that enters.
    void RemoveEntry(std::size_t index);
    void Ensure();

    /// This is the level's start section.
    bool _startSection = false;
    /// Where the player stands in this section.
    Engine::Ref<Engine::Transform> _playerStandPoint;
    /// Raised when the section becomes active.
    Tavrin::Core::Runtime::Optional<Tavrin::MVVM::Runtime::Event<>> _zoneActivationEvent;

    std::vector<Engine::Ref<Characters::Enemy>> _enemies;
    std::vector<Engine::Ref<Characters::Hostage>> _hostages;
    mutable std::vector<Characters::Enemy*> _liveEnemies;
    mutable std::vector<Characters::Hostage*> _liveHostages;
    Engine::Ref<Engine::Rigidbody> _body;
    Engine::Ref<Engine::BoxCollider> _box;
    mutable Engine::Ref<Transitions::SectionTransition> _transition;
    std::vector<ActorEntry> _actors;
    std::vector<ILevelActor*> _currentActors;
    // Reused by every enter and exit, so a trigger event allocates nothing once warm.
    std::vector<ILevelActor*> _found;
    std::vector<std::vector<Engine::Ref<Engine::Collider>>> _spareColliders;
};

} // namespace Game::Scripts::Runtime::Level
