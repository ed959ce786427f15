/*
 * Declares a module that owns three interchangeable face objects and the timer between them. Its
 * public side only reads or assigns the faces; the changes themselves come from the damage events
 * connected in Init.
 */
#pragma once

#include <memory>

#include "Framework/2_Modules/1_Tweening/Runtime/Sequences/Timer.h"
#include "Game/Scripts/Runtime/Characters/Base/CharacterModule.h"
#include "Game/Scripts/Runtime/Characters/Feedbacks/DamagableLink.h"
#include "Game/Scripts/Runtime/Damage/DamageResult.h"

namespace Game::Scripts::Runtime::Characters {

// The character's face: angry while it fights, hurt for a moment after each hit or rope, dead for good.
class CharacterEmotes : public CharacterModule {
public:
    Engine::SceneObject* CurrentEmote() const { return m_current.Get(); }
    Engine::SceneObject* Angry() const { return _angry.Get(); }
    // The face object for death, not whether the character is dead.
    Engine::SceneObject* Dead() const { return _dead.Get(); }
    Engine::SceneObject* Damaged() const { return _damaged.Get(); }

    // Authoring from code.
    void SetFaces(Engine::SceneObject* angry, Engine::SceneObject* dead, Engine::SceneObject* damaged);
    // Init hands this value to the timer, so set it before then.
    void SetDamagedEyesLifetime(float seconds) { _damagedEyesLifetime = seconds; }

    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<CharacterEmotes>& type);

protected:
    void Init() override;

private:
    void ShowEmote(Engine::SceneObject* emote);
    void OnDamaged(const DamageResult& result);
    void Hurt();

    Engine::Ref<Engine::SceneObject> _angry;
    Engine::Ref<Engine::SceneObject> _dead;
    Engine::Ref<Engine::SceneObject> _damaged;
    /// (unit: seconds of game time)
    float _damagedEyesLifetime = 1;

    // The face last passed to ShowEmote, or null if that slot was empty.
    Engine::Ref<Engine::SceneObject> m_current;
    // Null until Init creates it.
    std::unique_ptr<Tavrin::Tweening::Runtime::Timer> m_timer;
    DamagableLink m_damagable;
    // Set by a lethal hit and cleared by Init, so a character initialised again starts with a
    // living face.
    bool m_showsDead = false;
};

} // namespace Game::Scripts::Runtime::Characters
