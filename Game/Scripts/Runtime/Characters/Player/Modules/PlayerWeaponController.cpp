/*
 * Equips the player's hand and gun, turns a lifted finger into a shot and limits how many ropes
 * exist at once. A shot runs from OnPointerUp through TryShoot, which casts into the scene, to
 * Shot, which has the gun make a connection from the stored hit. New ropes enter both _ropes and
 * _ropeQueue, and each rope's destroyed event takes it out again, so the clip indicator follows
 * the ropes really in use. Equipping runs from an item, through spawning, to the current hand, and
 * changing the hand also spawns the weapon again, because the gun goes with its hand.
 */
#include "Game/Scripts/Runtime/Characters/Player/Modules/PlayerWeaponController.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Framework/0_Core/ExtensionMethods/Runtime/CoroutineExt.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Items/Weapons/Gun/GunComponent.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"
#include "Game/Scripts/Runtime/UI/AimInputPanel.h"

namespace Game::Scripts::Runtime::Characters {

using UI::AimInputPanel;

void PlayerWeaponController::Reflect(Engine::TypeBuilder<PlayerWeaponController>& type) {
    type.Name("Game.Scripts.Runtime.Characters.PlayerWeaponController")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_maxRopesAtTheTime", &PlayerWeaponController::_maxRopesAtTheTime)
        .Field("_handHolder", &PlayerWeaponController::_handHolder)
        .Field("_alternativeHandHolder", &PlayerWeaponController::_alternativeHandHolder)
        .Field("_defaultWeapon", &PlayerWeaponController::_defaultWeapon)
        .Field("_defaultHand", &PlayerWeaponController::_defaultHand)
        .Field("_save", &PlayerWeaponController::_save)
        .Field("_maxRayLength", &PlayerWeaponController::_maxRayLength)
        .Field("_spherecastRadius", &PlayerWeaponController::_spherecastRadius)
        .Field("_mask", &PlayerWeaponController::_mask)
        .Field("_haptic", &PlayerWeaponController::_haptic);
}
ENGINE_REFLECT_MEMBER(PlayerWeaponController);

void PlayerWeaponController::SetHolders(Engine::Transform* handHolder,
                                        Engine::Transform* alternativeHandHolder) {
    _handHolder.Reset(handHolder);
    _alternativeHandHolder.Reset(alternativeHandHolder);
}

void PlayerWeaponController::SetDefaults(WeaponItem* weapon, HandItem* hand) {
    _defaultWeapon = weapon;
    _defaultHand = hand;
}

void PlayerWeaponController::OnCreate() {
    _player.Reset(GetComponent<Player>());
    _mainCamera.Reset(Engine::Camera::Main());
    _ropes.clear();
    _ropeQueue.clear();

    // A hand already placed under the player is removed, so that it does not remain beside the one
    // spawned from the inventory.
    if (auto* stale = GetComponentInChildren<HandItemComponent>(true)) {
        Engine::Destroy(&stale->Owner());
    }
    // The slots are connected only here, so the save has to be set before creation. One set later
    // would be read by InventoryWeapon, but its slot changes would not be heard.
    if (_save) {
        auto& equipped = _save->Equipped();
        if (HandItem* hand = equipped.Hand.Item()) {
            SetHand(hand);
        }
        // With an empty hand slot, it is this call that brings in the default hand, inside
        // SetWeapon.
        if (WeaponItem* weapon = InventoryWeapon()) {
            SetWeapon(weapon);
        }
        m_slotConnections += equipped.Hand.Changed.Connect<&PlayerWeaponController::OnHandSlotChanged>(this);
        m_slotConnections +=
            equipped.Weapon.Changed.Connect<&PlayerWeaponController::OnWeaponSlotChanged>(this);
    }
    UpdateClipSize();
    _trackingPending = true;
}

void PlayerWeaponController::OnEnable() {
    // Routines wait for the component to be enabled, so the first frame is counted from here.
    if (_trackingPending) {
        // Cleared at once so that later enables do not schedule the wait again.
        _trackingPending = false;
        // _lastPosition starts at zero, so measuring earlier would count the distance from the
        // world origin as a step. OnLateUpdate stays idle until the callback has stored a real
        // position.
        Tavrin::Core::Runtime::CoroutineExt::WaitForFrame(this, [this] {
            _lastPosition = GetTransform().Position();
            _tracking = true;
        });
    }
    AimInputPanel::PointerUp.Subscribe<&PlayerWeaponController::OnPointerUp>(this);
}

void PlayerWeaponController::OnDisable() {
    AimInputPanel::PointerUp.Unsubscribe<&PlayerWeaponController::OnPointerUp>(this);
}

void PlayerWeaponController::OnDestroy() {
    m_slotConnections.Clear();
    m_recoilEnded.Disconnect();
    // Pooled ropes outlive the player; they must not call back into it.
    for (const Engine::Ref<Rope>& rope : _ropes) {
        if (Rope* r = rope.Get()) {
            r->ConnectionDestroyed.Unsubscribe<&PlayerWeaponController::OnRopeConnectionDestroyed>(this);
        }
    }
    _ropes.clear();
    _ropeQueue.clear();
}

// Walking is judged by the distance moved since the last late update, in any direction, vertical
// included. A move of 0.05 gives a walking speed of 1, while 0.005 counts as standing and gives 0.
void PlayerWeaponController::OnLateUpdate() {
    if (!_tracking) {
        return;
    }
    const Engine::Vector3 position = GetTransform().Position();
    _movedDistance = glm::length(position - _lastPosition);
    if (HandItemComponent* hand = _currentHand.Get()) {
        hand->SetWalkingSpeed(_movedDistance > 0.01f ? 1.0f : 0.0f);
    }
    _lastPosition = position;
}

PlayerWeaponController::GunComponent* PlayerWeaponController::CurrentGun() const {
    HandItemComponent* hand = _currentHand.Get();
    return hand ? hand->CurrentGun() : nullptr;
}

// A null argument would match an entry whose reference has gone null, so check the rope before
// asking, as Shot does.
bool PlayerWeaponController::HoldsRope(const Rope* rope) const {
    return std::any_of(_ropes.begin(), _ropes.end(),
                       [rope](const Engine::Ref<Rope>& r) { return r.Get() == rope; });
}

void PlayerWeaponController::OnPointerUp(const Engine::PointerEventData& data) {
    TryShoot(data.position);
}

void PlayerWeaponController::TryShoot(Engine::Vector2 screenPos) {
    if (!CanShoot || LockShoot) {
        return;
    }
    Engine::Camera* camera = _mainCamera.Get();
    if (!camera) {
        // The main camera may come later than the player (a camera rig loaded with the level).
        camera = Engine::Camera::Main();
        _mainCamera.Reset(camera);
        if (!camera) {
            return;
        }
    }
    const Engine::Ray ray = camera->ViewportPointToRay(camera->ScreenToViewportPoint({screenPos, 0}));
    // Cleared before the cast, so after a miss LastHit does not still report the target of an
    // earlier shot.
    _lastHit = {};
    if (!Engine::Physics::SphereCast(ray.origin, _spherecastRadius, ray.direction, &_lastHit, _maxRayLength,
                                     _mask, Engine::QueryTriggerInteraction::Ignore)) {
        return;
    }
    if (HandItemComponent* hand = _currentHand.Get()) {
        hand->PlayShootAnimation();
    }
    // The shot comes before the event, so listeners already see the new rope count and hit. The
    // event is raised even when there is no gun or no rope was made.
    Shot();
    ShootRequested.Raise();
}

void PlayerWeaponController::Shot() {
    GunComponent* gun = CurrentGun();
    if (!gun) {
        return;
    }
    Rope* rope = gun->MakeConnection(_lastHit);
    Extenstions::Play(_haptic);
    // The gun may return a rope that is already held. Adding it again would subscribe twice and
    // use up two places of the limit.
    if (!rope || HoldsRope(rope)) {
        return;
    }
    _ropes.emplace_back(rope);
    rope->ConnectionDestroyed.Subscribe<&PlayerWeaponController::OnRopeConnectionDestroyed>(this);
    _ropeQueue.emplace_back(rope);
    // With the default limit of 5, the sixth rope makes the queue 6 long, so the oldest is popped
    // and destroyed. Its destroyed event then removes it from _ropes, which leaves both containers
    // at 5.
    if (static_cast<int>(_ropeQueue.size()) > _maxRopesAtTheTime) {
        Engine::Ref<Rope> oldest = _ropeQueue.front();
        _ropeQueue.pop_front();
        if (Rope* r = oldest.Get()) {
            r->DestroyConnectionAndReturnToPool();
        }
    }
    UpdateClipSize();
}

void PlayerWeaponController::OnRopeConnectionDestroyed(Rope* rope) {
    auto it = std::find_if(_ropes.begin(), _ropes.end(),
                           [&](const Engine::Ref<Rope>& r) { return r.Get() == rope; });
    // The null check is needed as well as the search, because a null rope would match an entry
    // whose reference is gone.
    if (!rope || it == _ropes.end()) {
        return;
    }
    _ropes.erase(it);
    // Ropes go back to a pool and can be handed out again. Shot subscribes anew each time, so a
    // subscription left here would make the next use report twice.
    rope->ConnectionDestroyed.Unsubscribe<&PlayerWeaponController::OnRopeConnectionDestroyed>(this);
    // Entries whose rope no longer exists are dropped too, as they would otherwise take up places
    // in the limit.
    std::erase_if(_ropeQueue, [&](const Engine::Ref<Rope>& r) { return r.Get() == rope || !r; });
    UpdateClipSize();
}

// Prepares the anchor point for the next shot, but only while shooting is allowed.
void PlayerWeaponController::OnRecoilEnded() {
    if (!CanShoot || LockShoot) {
        return;
    }
    if (GunComponent* gun = CurrentGun()) {
        gun->TryPrespawnAnchorPoint();
    }
}

void PlayerWeaponController::DestroyCurrentConnectionIfPresented() {
    GunComponent* gun = CurrentGun();
    if (!gun) {
        return;
    }
    if (Rope* rope = gun->CurrentRope()) {
        rope->DestroyConnectionAndReturnToPool();
        // The gun has just lost its rope, so it is made ready for a new one.
        gun->TryPrespawnAnchorPoint();
    }
}

void PlayerWeaponController::DestoryActiveConnections() {
    // Each destruction takes its rope out of the set, so walk a copy.
    const std::vector<Engine::Ref<Rope>> ropes = _ropes;
    for (const Engine::Ref<Rope>& rope : ropes) {
        if (Rope* r = rope.Get()) {
            r->DestroyConnectionAndReturnToPool();
        }
    }
}

void PlayerWeaponController::UpdateClipSize() {
    if (GunComponent* gun = CurrentGun()) {
        // Shows the ropes left rather than those used: with a limit of 5 and 2 ropes out, the
        // indicator gets 3.
        gun->SetClipIndicatorValue(_maxRopesAtTheTime - static_cast<int>(_ropes.size()));
    }
}

PlayerWeaponController::WeaponItem* PlayerWeaponController::InventoryWeapon() const {
    WeaponItem* weapon = _save ? _save->Equipped().Weapon.Item() : nullptr;
    return weapon ? weapon : _defaultWeapon;
}

// A null item changes nothing, so the player keeps the current hands.
void PlayerWeaponController::SetHand(HandItem* item) {
    if (!item) {
        return;
    }
    // Has to be filled before the hand is set, because AdoptHand passes this data on to the new
    // hand.
    _adaptableData = item->AdaptableTransforms();
    SetHand(item->Spawn(_handHolder.Get()));
    SetAlternativeHand(item->SpawnAlternative(_alternativeHandHolder.Get()));
}

void PlayerWeaponController::AdoptHand(HandItemComponent* hand) {
    _currentHand.Reset(hand);
    if (!hand) {
        return;
    }
    hand->SetAdaptableTransforms(_adaptableData);
    // Replaces the connection to the previous hand, so one hand at a time reports its recoil.
    m_recoilEnded = hand->RecoilEnded().Connect<&PlayerWeaponController::OnRecoilEnded>(this);
    Engine::Transform& t = hand->GetTransform();
    t.SetParent(_handHolder.Get(), false);
    // The local pose is reset after parenting, since it is relative to the holder. The hand then
    // sits exactly on it.
    t.SetLocalPosition(Engine::Vector3{0});
    t.SetLocalRotation(Engine::IdentityRotation());
}

void PlayerWeaponController::SetHand(HandItemComponent* hand) {
    // Setting the same hand again must not destroy it, hence the comparison.
    if (HandItemComponent* old = _currentHand.Get(); old && old != hand) {
        // The old gun goes with its hand: its half-made rope must go first, or it would hang on,
        // still counted and reporting to a gun that is gone.
        DestroyCurrentConnectionIfPresented();
        m_recoilEnded.Disconnect();
        Engine::Destroy(&old->Owner());
    }
    AdoptHand(hand);
    // Runs after the new hand is in place, so the gun goes to that hand. If the hand is null,
    // SetWeapon falls back to the default hand instead.
    if (WeaponItem* weapon = InventoryWeapon()) {
        SetWeapon(weapon);
    }
}

// Null is accepted: the old alternative hand is destroyed and none replaces it, which suits items
// without a second hand.
void PlayerWeaponController::SetAlternativeHand(HandItemComponent* hand) {
    if (HandItemComponent* old = _currentAlternativeHand.Get(); old && old != hand) {
        Engine::Destroy(&old->Owner());
    }
    _currentAlternativeHand.Reset(hand);
    if (!hand) {
        return;
    }
    Engine::Transform& t = hand->GetTransform();
    t.SetParent(_alternativeHandHolder.Get(), false);
    t.SetLocalPosition(Engine::Vector3{0});
    t.SetLocalRotation(Engine::IdentityRotation());
    t.SetLocalScale(Engine::Vector3{1});
}

// A null item, or one without a gun, throws from SpawnWeapon before the current gun is touched.
void PlayerWeaponController::SetWeapon(WeaponItem* item) {
    GunComponent* gun = nullptr;
    std::vector<WeaponPart> parts = SpawnWeapon(item, gun);
    SetWeapon(gun, parts);
}

std::vector<PlayerWeaponController::WeaponPart> PlayerWeaponController::SpawnWeapon(WeaponItem* item,
                                                                                    GunComponent*& gun) {
    gun = nullptr;
    if (!item) {
        throw Engine::ArgumentNullError("item");
    }
    WeaponItemComponent* weapon = item->Spawn(nullptr);
    weapon->Init(_player.Get());
    gun = weapon->GetComponent<GunComponent>();
    if (!gun) {
        // The spawned object is destroyed before the throw, or it would stay in the scene with no
        // owner.
        Engine::Destroy(&weapon->Owner());
        throw Engine::InvalidOperationError(fmt::format("Weapon item {0} has no gun.", item->Name()));
    }
    std::vector<WeaponPart> parts;
    for (const auto& part : item->AdditionalParts()) {
        // Parts with an empty prefab are skipped, so the result can be shorter than the item's
        // list.
        if (Engine::SceneObject* prefab = part.Prefab.Get()) {
            Engine::SceneObject* clone = Engine::Runtime::Current().Instantiate(*prefab);
            parts.push_back({&clone->GetTransform(), part.Bone});
        }
    }
    return parts;
}

void PlayerWeaponController::SetWeapon(GunComponent* gun, const std::vector<WeaponPart>& parts) {
    if (!_currentHand) {
        Engine::Log::Error("A weapon was set while the player had no hands; the default hands are used.");
        if (_defaultHand) {
            _adaptableData = _defaultHand->AdaptableTransforms();
            // AdoptHand is used rather than SetHand, which would call SetWeapon again and spawn a
            // second gun while this one is being fitted.
            AdoptHand(_defaultHand->Spawn(_handHolder.Get()));
        }
    }
    HandItemComponent* hand = _currentHand.Get();
    if (!hand) {
        return;
    }
    // The half-made rope belongs to the gun about to be replaced, so it has to go while that gun
    // is still current.
    if (hand->CurrentGun()) {
        DestroyCurrentConnectionIfPresented();
    }
    // A null gun leaves the hand with the gun it has.
    if (gun) {
        hand->SetGun(*gun, parts);
    }
    UpdateClipSize();
}

void PlayerWeaponController::OnHandSlotChanged(Items::RuntimeItem<>&, Items::Item*, Items::Item* item) {
    // An emptied slot or an item of another type casts to null, which SetHand ignores.
    SetHand(dynamic_cast<HandItem*>(item));
}

void PlayerWeaponController::OnWeaponSlotChanged(Items::RuntimeItem<>&, Items::Item*, Items::Item* item) {
    // Emptying the slot does not switch to the default weapon at once. The gun in hand stays until
    // a weapon or hand is next set.
    if (auto* weapon = dynamic_cast<WeaponItem*>(item)) {
        SetWeapon(weapon);
    }
}

} // namespace Game::Scripts::Runtime::Characters
