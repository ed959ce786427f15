#pragma once

#include <memory>
#include <string>
#include <unordered_set>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/ScopedConnection.h"
#include "Game/Scripts/Runtime/Characters/Animations/AnimationEventsReceiver.h"
#include "Game/Scripts/Runtime/Characters/Animations/IClipOverride.h"
#include "Game/Scripts/Runtime/Characters/Base/CharacterModule.h"
#include "Game/Scripts/Runtime/Damage/DamageResult.h"

namespace Game::Scripts::Runtime::Characters {

// Drives the character's animator through named parameters and swaps single clips at run time. Each
// character plays its own override controller, so one character's overrides never touch another's.
class AnimationsController : public CharacterModule {
public:
    // The names the humanoid controllers are authored with.
    static constexpr const char* kOverrideControllerName = "CharacterOverrideController";

    bool IsMoving() const;
    void SetIsMoving(bool moving);
    bool IsDead() const;
    void SetIsDead(bool dead);
    void PlayHitAnimation();
    void Attack(bool isLeftHand);

    // Throws when the override's original clip is not one of the controller's clips.
    void SetClipOverride(const IClipOverride& clip);
    // Plays the original again; the speed float keeps its last value.
    void ResetClipOverride(const IClipOverride& clip);

    void SetCustomBool(const std::string& key, bool state);
    void SetCustomTrigger(const std::string& key);

    template <typename T>
    T* CreateOrGetEventsReceiver() {
        return AnimationEventsReceiver::CreateOrGet<T>(m_animator.Get());
    }

    int SpeedFloatHash() const { return m_speedFloatHash; }
    Engine::Animator* Animator() const { return m_animator.Get(); }
    Engine::AnimatorOverrideController* OverrideController() const { return m_override.get(); }

    // The reaction to one of the character's damage events.
    void OnDamaged(const DamageResult& result);

    void SetController(Engine::AnimatorController* controller) { _controller = controller; }
    void SetHitOnDamage(bool on) { _hitOnDamage = on; }

    void LateInit() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<AnimationsController>& type);

protected:
    void Init() override;

private:
    Engine::Animator* FindAnimator() const;
    void CheckOriginal(const IClipOverride& clip) const;

    Engine::AnimatorController* _controller = nullptr;
    std::string _isMovingBool = "IsMoving";
    std::string _speedFloat = "Speed";
    std::string _deathBool = "Death";
    std::string _attackTrigger = "Attack";
    std::string _leftArmBool = "LeftArm";
    std::string _hitTrigger = "Hit";
    bool _hitOnDamage = false;

    Engine::Ref<Engine::Animator> m_animator;
    Engine::ScopedConnection m_damaged;
    std::unique_ptr<Engine::AnimatorOverrideController> m_override;
    std::unordered_set<const Engine::AnimationClip*> m_clips;
    int m_isMovingHash = 0;
    int m_speedFloatHash = 0;
    int m_deathHash = 0;
    int m_attackHash = 0;
    int m_leftArmHash = 0;
    int m_hitHash = 0;
};

} // namespace Game::Scripts::Runtime::Characters
