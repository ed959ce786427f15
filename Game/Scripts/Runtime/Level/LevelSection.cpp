/*
 * Keeps, for one section, a list of the actors inside its trigger box and, shared between
 * sections, one reference to the active section. Trigger enters add an actor together with the
 * collider that brought it in; trigger exits and Prune take colliders away, and a living actor is
 * told it left once none remain. Activate and Deactivate move the shared reference and raise
 * events, but telling the actors is a separate step through ActivateActors and DeactivateActors.
 * Enemies and hostages are gathered once in OnCreate and filtered for destroyed ones on every
 * read.
 */
#include "Game/Scripts/Runtime/Level/LevelSection.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Physics/Colliders/Collider.h"
#include "Engine/Rendering/Renderer.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Enemy.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Hostage.h"
#include "Game/Scripts/Runtime/Level/Transitions/SectionTransition.h"

namespace Game::Scripts::Runtime::Level {

namespace {
// Refills the scratch vector passed in and returns that same vector, so the next call for the same
// list overwrites what an earlier caller still holds by reference. With three found and the second
// destroyed, the first and third come back in their old order.
template <typename T>
const std::vector<T*>& Live(const std::vector<Engine::Ref<T>>& found, std::vector<T*>& live) {
    live.clear();
    for (const Engine::Ref<T>& ref : found) {
        if (T* t = ref.Get()) {
            live.push_back(t);
        }
    }
    return live;
}

// Built on first use, so it does not depend on the order in which static objects are initialised.
Engine::Ref<LevelSection>& ActiveRef() {
    static Engine::Ref<LevelSection> active;
    return active;
}
} // namespace

void LevelSection::Reflect(Engine::TypeBuilder<LevelSection>& type) {
    type.Name("Game.Scripts.Runtime.Level.LevelSection")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .ExecutionOrder(-300)
        .Requires<Engine::Rigidbody>()
        .Requires<Engine::BoxCollider>()
        .Requires<Transitions::SectionTransition>()
        .Field("_startSection", &LevelSection::_startSection)
        .Field("_playerStandPoint", &LevelSection::_playerStandPoint)
        .Field("_zoneActivationEvent", &LevelSection::_zoneActivationEvent);
}
ENGINE_REFLECT_MEMBER(LevelSection);

LevelSection* LevelSection::ActiveSection() {
    return ActiveRef().Get();
}

void LevelSection::OnCreate() {
    Ensure();
    for (Characters::Enemy* enemy : GetComponentsInChildren<Characters::Enemy>(true)) {
        _enemies.emplace_back(enemy);
    }
    for (Characters::Hostage* hostage : GetComponentsInChildren<Characters::Hostage>(true)) {
        _hostages.emplace_back(hostage);
    }
}

const std::vector<Characters::Enemy*>& LevelSection::Enemies() const {
    return Live(_enemies, _liveEnemies);
}

const std::vector<Characters::Hostage*>& LevelSection::Hostages() const {
    return Live(_hostages, _liveHostages);
}

// Content lists a section's components itself; what it leaves out is added here, as it is in code.
void LevelSection::Ensure() {
    // Transition() fills _transition itself when the component exists, so this adds one just when
    // that lookup came back empty.
    if (!Transition()) {
        _transition.Reset(Owner().AddComponent<Transitions::SectionTransition>());
    }
    if (!_body) {
        auto* body = GetComponent<Engine::Rigidbody>();
        _body.Reset(body ? body : Owner().AddComponent<Engine::Rigidbody>());
        // Applied to a body found in the content as well as to an added one, so the content's own
        // values for these two settings are overwritten.
        _body->SetIsKinematic(true);
        _body->SetUseGravity(false);
    }
    if (!_box) {
        auto* box = GetComponent<Engine::BoxCollider>();
        _box.Reset(box ? box : Owner().AddComponent<Engine::BoxCollider>());
        _box->SetIsTrigger(true);
    }
}

Engine::Bounds LevelSection::Bounds() const {
    // Until Ensure has found or added the box, the answer is a zero-sized bounds at the section's
    // position.
    return _box ? _box->GetBounds() : Engine::Bounds{GetTransform().Position(), Engine::Vector3{0}};
}

Transitions::SectionTransition* LevelSection::Transition() const {
    // A miss is not remembered: the lookup runs again on the next call, so a transition added
    // later is still found.
    if (!_transition) {
        _transition.Reset(GetComponent<Transitions::SectionTransition>());
    }
    return _transition.Get();
}

void LevelSection::Activate() {
    // Another active section also stops this one, without a message, so moving between sections
    // needs Deactivate on the old one first.
    if (ActiveSection()) {
        return;
    }
    // Set before the events, so a handler that asks for ActiveSection already gets this section.
    ActiveRef().Reset(this);
    SectionActivated.Raise(*this);
    sSectionActivated.Raise(*this);
    if (_zoneActivationEvent.Enabled) {
        _zoneActivationEvent.Value.Invoke();
    }
}

void LevelSection::Deactivate() {
    if (!Active()) {
        return;
    }
    // Cleared before the events, so a handler can activate another section from inside them.
    ActiveRef().Reset();
    SectionDeactivated.Raise(*this);
    sSectionDeactivated.Raise(*this);
}

void LevelSection::ActivateActors() {
    // A copy: an actor may change the section's actors while it is told.
    const std::vector<ILevelActor*> actors = CurrentActors();
    for (ILevelActor* actor : actors) {
        actor->OnActorActivated();
    }
}

void LevelSection::DeactivateActors() {
    // Copied, because CurrentActors hands out the shared _currentActors, which a nested call would
    // clear in the middle of this loop.
    const std::vector<ILevelActor*> actors = CurrentActors();
    for (ILevelActor* actor : actors) {
        actor->OnActorDeactivated();
    }
}

void LevelSection::SetTransformToStartPoint(Engine::Transform& target) const {
    const Engine::Transform* point = _playerStandPoint.Get();
    // Without a stand point the target keeps the position and rotation it had.
    if (!point) {
        Engine::Log::Error(fmt::format("{0}: the section has no player stand point", Owner().Name()));
        return;
    }
    target.SetPositionAndRotation(point->Position(), point->Rotation());
}

const std::vector<ILevelActor*>& LevelSection::CurrentActors() {
    // Pruning can call OnSectionExit, so reading the list may run actor code before it returns.
    Prune();
    _currentActors.clear();
    for (const ActorEntry& entry : _actors) {
        _currentActors.push_back(entry.actor);
    }
    return _currentActors;
}

bool LevelSection::Gone(const Engine::Ref<Engine::Collider>& collider) {
    const Engine::Collider* c = collider.Get();
    return !c || !c->IsInWorld();
}

void LevelSection::CollectActors(Engine::Collider& other) {
    _found.clear();
    // Climbs from the collider's object to the root, nearest actors first. An inactive object is
    // passed over, but its parents are still searched.
    for (Engine::SceneObject* o = &other.Owner(); o; o = o->Parent()) {
        if (!o->ActiveInHierarchy()) {
            continue;
        }
        for (const auto& component : o->Components()) {
            if (component->IsDestroyPending()) {
                continue;
            }
            // A component class need not derive from ILevelActor; the cast finds the interface on
            // the concrete object, or gives null.
            if (auto* actor = dynamic_cast<ILevelActor*>(component.get())) {
                _found.push_back(actor);
            }
        }
    }
}

void LevelSection::Prune() {
    // Destroyed colliders and those out of the world raise no exit: they count as gone here.
    for (std::size_t i = 0; i < _actors.size();) {
        ActorEntry& entry = _actors[i];
        // A destroyed actor is dropped without OnSectionExit. The index stays put, because the
        // erase moves the next entry into this place.
        if (!Alive(entry)) {
            RemoveEntry(i);
            continue;
        }
        std::erase_if(entry.colliders, &LevelSection::Gone);
        if (!entry.colliders.empty()) {
            ++i;
            continue;
        }
        // Copied out first, since RemoveEntry erases the element that entry refers to. The call
        // comes last, so the actor finds itself already off the list.
        ILevelActor* actor = entry.actor;
        RemoveEntry(i);
        actor->OnSectionExit(*this);
    }
}

void LevelSection::RemoveEntry(std::size_t index) {
    std::vector<Engine::Ref<Engine::Collider>>& colliders = _actors[index].colliders;
    // Clearing keeps the vector's capacity, which is what makes it worth handing on as a spare.
    colliders.clear();
    _spareColliders.push_back(std::move(colliders));
    _actors.erase(_actors.begin() + static_cast<std::ptrdiff_t>(index));
}

void LevelSection::OnTriggerEnter(Engine::Collider& other) {
    // An actor whose last collider vanished unnoticed is let out first, so entering again gives it
    // an exit and then a new enter.
    Prune();
    CollectActors(other);
    for (ILevelActor* actor : _found) {
        // The Alive test keeps a new actor at a reused address from matching the entry of a
        // destroyed one.
        auto it = std::find_if(_actors.begin(), _actors.end(),
                               [&](const ActorEntry& e) { return e.actor == actor && Alive(e); });
        if (it != _actors.end()) {
            // A further collider of an actor already inside extends its entry without a second
            // OnSectionEnter. An actor with two colliders gets one enter, and its exit when both
            // have left.
            if (std::none_of(it->colliders.begin(), it->colliders.end(),
                             [&](const Engine::Ref<Engine::Collider>& c) { return c.Get() == &other; })) {
                it->colliders.emplace_back(&other);
            }
            continue;
        }
        ActorEntry entry;
        entry.actor = actor;
        // An actor that is not an engine object cannot be watched for its end, so Alive reports
        // true for it throughout.
        auto* object = dynamic_cast<Engine::Object*>(actor);
        entry.isObject = object != nullptr;
        entry.object.Reset(object);
        if (!_spareColliders.empty()) {
            entry.colliders = std::move(_spareColliders.back());
            _spareColliders.pop_back();
        }
        entry.colliders.emplace_back(&other);
        _actors.push_back(std::move(entry));
        actor->OnSectionEnter(*this);
    }
}

void LevelSection::OnTriggerExit(Engine::Collider& other) {
    // By the collider, not its parents: a limb torn off its body still leaves the actor it entered.
    for (std::size_t i = 0; i < _actors.size();) {
        ActorEntry& entry = _actors[i];
        const auto before = entry.colliders.size();
        std::erase_if(entry.colliders,
                      [&](const Engine::Ref<Engine::Collider>& c) { return c.Get() == &other || Gone(c); });
        // Removal here needs three things: this exit took a collider away, none is left, and the
        // actor lives. Destroyed actors are left to the Prune below.
        if (entry.colliders.size() == before || !entry.colliders.empty() || !Alive(entry)) {
            ++i;
            continue;
        }
        ILevelActor* actor = entry.actor;
        RemoveEntry(i);
        actor->OnSectionExit(*this);
    }
    Prune();
}

void LevelSection::AdjustCollider(ColliderFitMode mode) {
    // An enum with a fixed underlying type can hold other numbers after a cast, such as 2.
    if (mode != ColliderFitMode::Colliders && mode != ColliderFitMode::Renderers) {
        throw Engine::OutOfRangeError(fmt::format("Specified argument was out of the range of valid values. "
                                                  "(Parameter 'mode') Actual value was {0}.",
                                                  static_cast<int>(mode)));
    }
    Ensure();
    Engine::Transform& t = GetTransform();
    const Engine::Quaternion rotation = t.Rotation();
    // Bounds run along the world axes while the box is sized along its own, so the two are lined
    // up for measuring and the old rotation is put back at the end.
    t.SetRotation(Engine::IdentityRotation());
    Owner().SetActive(false);
    Owner().SetActive(true);
    // Starting at the section's own position keeps that point inside the box. With the section at
    // x 0 and content from 2 to 6, the box spans 0 to 6.
    Engine::Bounds combined{t.Position(), Engine::Vector3{0}};
    if (mode == ColliderFitMode::Colliders) {
        for (Engine::Collider* c : GetComponentsInChildren<Engine::Collider>()) {
            // Counting the section's own box would keep it from ever shrinking.
            if (c != _box.Get()) {
                combined.Encapsulate(c->GetBounds());
            }
        }
    } else {
        for (Engine::Renderer* r : GetComponentsInChildren<Engine::Renderer>()) {
            combined.Encapsulate(r->WorldBounds());
        }
    }
    _box->SetSize(combined.size());
    // Converted while the rotation is still identity, as the bounds were measured; restoring the
    // rotation then turns the box with the section.
    _box->SetCenter(t.InverseTransformPoint(combined.center));
    t.SetRotation(rotation);
}

} // namespace Game::Scripts::Runtime::Level
