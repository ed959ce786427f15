#pragma once

#include <deque>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/ScopedConnection.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/PointerEvents.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Game/Scripts/Runtime/Characters/Base/CharacterModule.h"
#include "Game/Scripts/Runtime/Extenstions.h"
#include "Game/Scripts/Runtime/Items/Hands/HandItem.h"
#include "Game/Scripts/Runtime/Items/Hands/HandItemComponent.h"
#include "Game/Scripts/Runtime/Items/Saves/InventorySave.h"
#include "Game/Scripts/Runtime/Items/Weapons/WeaponItem.h"
#include "Game/Scripts/Runtime/Items/Weapons/WeaponItemComponent.h"
#include "Game/Scripts/Runtime/TransformAdapting/TransformAdaptableData.h"
#include "Sdk/Haptics/Haptics.h"

namespace Game::Scripts::Runtime {
class Rope;
namespace Items::Weapons {
class GunComponent;
}
} // namespace Game::Scripts::Runtime

namespace Game::Scripts::Runtime::Characters {

class Player;

// The player's rope gun owner: equips the hands and weapon of the inventory, shoots where the finger
// was lifted, and keeps the ropes the player made within the allowed number.
class PlayerWeaponController : public CharacterModule {
public:
    using HandItem = Items::Hands::HandItem;
    using WeaponItem = Items::WeaponItem;
    using GunComponent = Items::Weapons::GunComponent;
    using WeaponPart = WeaponItemComponent::WeaponPart;

    static void Reflect(Engine::TypeBuilder<PlayerWeaponController>& type);

    // Raised after every shot from the aim panel whose cast hit something.
    inline static Tavrin::Core::Runtime::MulticastEvent<> ShootRequested;

    /// A shot needs CanShoot on and LockShoot off.
    bool CanShoot = true;
    bool LockShoot = false;

    GunComponent* CurrentGun() const;
    HandItemComponent* CurrentHand() const { return _currentHand.Get(); }
    HandItemComponent* CurrentAlternativeHand() const { return _currentAlternativeHand.Get(); }
    const Engine::RaycastHit& LastHit() const { return _lastHit; }
    int RopeCount() const { return static_cast<int>(_ropes.size()); }
    bool HoldsRope(const Rope* rope) const;

    void TryShoot(Engine::Vector2 screenPos);
    // Drops the current gun's half-made rope, if any.
    void DestroyCurrentConnectionIfPresented();
    // Destroys every rope the player made and returns each to its pool.
    void DestoryActiveConnections();

    void SetHand(HandItem* item);
    void SetHand(HandItemComponent* hand);
    void SetAlternativeHand(HandItemComponent* hand);
    void SetWeapon(WeaponItem* item);
    void SetWeapon(GunComponent* gun, const std::vector<WeaponPart>& parts);
    std::vector<WeaponPart> SpawnWeapon(WeaponItem* item, GunComponent*& gun);
    void UpdateClipSize();

    // Settings, for content built in code.
    void SetMaxRopesAtTheTime(int count) { _maxRopesAtTheTime = count; }
    void SetHolders(Engine::Transform* handHolder, Engine::Transform* alternativeHandHolder);
    void SetDefaults(WeaponItem* weapon, HandItem* hand);
    void SetSave(Items::InventorySave* save) { _save = save; }
    void SetMask(Engine::LayerMask mask) { _mask = mask; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

protected:
    void Init() override {}

private:
    void OnPointerUp(const Engine::PointerEventData& data);
    void OnRecoilEnded();
    void OnRopeConnectionDestroyed(Rope* rope);
    void OnHandSlotChanged(Items::RuntimeItem<>& slot, Items::Item* previous, Items::Item* item);
    void OnWeaponSlotChanged(Items::RuntimeItem<>& slot, Items::Item* previous, Items::Item* item);
    void Shot();
    // Takes a spawned hand under the hand holder as the current hand.
    void AdoptHand(HandItemComponent* hand);
    WeaponItem* InventoryWeapon() const;

    /// Ropes the player may have at once.
    int _maxRopesAtTheTime = 5;
    Engine::Ref<Engine::Transform> _handHolder;
    Engine::Ref<Engine::Transform> _alternativeHandHolder;
    /// Used when the inventory has no weapon.
    WeaponItem* _defaultWeapon = nullptr;
    /// Used when a weapon is set while no hands exist.
    HandItem* _defaultHand = nullptr;
    Items::InventorySave* _save = nullptr;
    /// Length of the aiming cast (unit: meters).
    float _maxRayLength = 20;
    /// Radius of the aiming cast (unit: meters).
    float _spherecastRadius = 0.1f;
    Engine::LayerMask _mask;
    Sdk::Haptics::HapticPreset _haptic = Sdk::Haptics::HapticPreset::LightImpact;

    Engine::Ref<Player> _player;
    Engine::Ref<Engine::Camera> _mainCamera;
    // Every rope of the player, and the same ropes oldest first.
    std::vector<Engine::Ref<Rope>> _ropes;
    std::deque<Engine::Ref<Rope>> _ropeQueue;
    std::vector<TransformAdapting::TransformAdaptableBoneData> _adaptableData;
    Engine::Ref<HandItemComponent> _currentHand;
    // The inventory slots heard while the player lives, and the current hand's recoil end.
    Engine::ScopedConnections m_slotConnections;
    Engine::ScopedConnection m_recoilEnded;
    Engine::Ref<HandItemComponent> _currentAlternativeHand;
    Engine::Vector3 _lastPosition{0};
    float _movedDistance = 0;
    bool _tracking = false;
    bool _trackingPending = false;
    Engine::RaycastHit _lastHit;
};

} // namespace Game::Scripts::Runtime::Characters
