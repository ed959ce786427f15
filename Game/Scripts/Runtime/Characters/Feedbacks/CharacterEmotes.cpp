/*
 * Switches between three face objects in response to damage and rope events. Init shows the angry
 * face; Hurt shows the damaged one and restarts a timer that brings the angry one back. A lethal
 * hit stops that timer and sets m_showsDead, which blocks later changes until Init runs again.
 */
#include "Game/Scripts/Runtime/Characters/Feedbacks/CharacterEmotes.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"

namespace Game::Scripts::Runtime::Characters {

void CharacterEmotes::Reflect(Engine::TypeBuilder<CharacterEmotes>& type) {
    type.Name("Game.Scripts.Runtime.Characters.CharacterEmotes")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_angry", &CharacterEmotes::_angry)
        .Field("_dead", &CharacterEmotes::_dead)
        .Field("_damaged", &CharacterEmotes::_damaged)
        .Field("_damagedEyesLifetime", &CharacterEmotes::_damagedEyesLifetime);
}
ENGINE_REFLECT_MEMBER(CharacterEmotes);

void CharacterEmotes::SetFaces(Engine::SceneObject* angry, Engine::SceneObject* dead,
                               Engine::SceneObject* damaged) {
    // Only stores the references; the visible face changes at the next ShowEmote.
    _angry.Reset(angry);
    _dead.Reset(dead);
    _damaged.Reset(damaged);
}

void CharacterEmotes::Init() {
    // Created before the events are connected, because the handlers use m_timer without a null
    // check.
    m_timer = Tavrin::Tweening::Runtime::Timer::Create(
        _damagedEyesLifetime,
        [this](Tavrin::Tweening::Runtime::Timer&) {
            if (_angry && !m_showsDead) {
                ShowEmote(_angry.Get());
            }
        },
        Tavrin::Tweening::Runtime::UpdateType::Update, false);
    DamagableCharacter* damagable = m_damagable.Find(Owner());
    if (damagable) {
        m_damagable.Hold(damagable->Damaged.Connect<&CharacterEmotes::OnDamaged>(this));
        m_damagable.Hold(damagable->RopeConnected.Connect(
            this, [this](Game::Scripts::Runtime::Rope*, Ragdoll::BoneComponent*,
                         const Game::Scripts::Runtime::Weapons::ConnectedPoint&) { Hurt(); }));
    }
    m_showsDead = false;
    ShowEmote(_angry.Get());
}

void CharacterEmotes::ShowEmote(Engine::SceneObject* emote) {
    // All faces are hidden before one is shown, so at most one of the three stays active. A null
    // emote leaves them all hidden.
    m_current.Reset(emote);
    for (Engine::SceneObject* face : {_angry.Get(), _dead.Get(), _damaged.Get()}) {
        if (face) {
            face->SetActive(false);
        }
    }
    if (emote) {
        emote->SetActive(true);
    }
}

void CharacterEmotes::OnDamaged(const DamageResult& result) {
    if (!result.Successful) {
        return;
    }
    if (result.CauseOfDeath) {
        // Otherwise a timer left from an earlier hit would still fire on the dead character.
        m_timer->Stop();
        m_showsDead = true;
        ShowEmote(_dead.Get());
        return;
    }
    Hurt();
}

// A corpse keeps its dead face, whatever ties to it or hits it afterwards.
void CharacterEmotes::Hurt() {
    // The flag covers a death seen by OnDamaged; asking the character also covers one that has not
    // been reported here.
    if (m_showsDead || (m_damagable.Get() && m_damagable.Get()->Dead())) {
        return;
    }
    ShowEmote(_damaged.Get());
    // Another hit extends the hurt face: with a lifetime of 1, hits at 0 and 0.6 bring the angry
    // face back at 1.6.
    m_timer->Restart();
}

void CharacterEmotes::OnDestroy() {
    m_damagable.Let();
    // The timer is null if Init never ran. Its callback captures this, so it must not fire after
    // destruction.
    if (m_timer) {
        m_timer->Stop();
    }
}

} // namespace Game::Scripts::Runtime::Characters
