/*
 * Turns a rope tied at both ends into a lever press: RegisterRope triggers the listed
 * activatables, subscribes to their completions and plays the effects and the press tween.
 * OnActivationCompleted counts the completions and, if retracting is on, plays the expand tween,
 * after which the lever can be used again. Both tweens share m_handle, and m_activated blocks
 * further presses from the trigger until the lever is back.
 */
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/ActivateLever.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Framework/0_Core/ExtensionMethods/Runtime/CoroutineExt.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweeningExtentions.h"
#include "Game/Scripts/Runtime/Extenstions.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/IWorldTargetTutorial.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"
#include "Game/Scripts/Runtime/Rope/Components/StaticRopeMesh.h"
#include "Game/Scripts/Runtime/Rope/Skin/RopeSkin.h"

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

using Tavrin::Tweening::Runtime::TweeningExtentions;
using Tavrin::Tweening::Runtime::TweenRunnerBase;

void ActivateLever::Reflect(Engine::TypeBuilder<ActivateLever>& type) {
    type.Name("Game.Scripts.Runtime.Level.InteractiveEnvironment.ActivateLever")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Implements<IRopeAgentProvider>()
        .Implements<IRopeAgent>()
        .Implements<ILevelActor>()
        .Field("_pressTween", &ActivateLever::_pressTween)
        .Field("_expandTween", &ActivateLever::_expandTween)
        .Field("_retract", &ActivateLever::_retract)
        .Field("_activationFX", &ActivateLever::_activationFX)
        .Field("_fxDealy", &ActivateLever::_fxDealy)
        .Field("_tutorial", &ActivateLever::_tutorial)
        .Field("_activationSound", &ActivateLever::_activationSound)
        .Field("_activatable", &ActivateLever::_activatable)
        .Field("_event", &ActivateLever::_event);
}
ENGINE_REFLECT_MEMBER(ActivateLever);

ActivateLever::ActivateLever() = default;
ActivateLever::~ActivateLever() = default;

void ActivateLever::SetTweens(TweenRunnerBase* press, TweenRunnerBase* expand) {
    _pressTween.Reset(press);
    _expandTween.Reset(expand);
}

// Leaves current subscriptions alone: m_listened remembers them separately, so the lever can still
// unsubscribe from activatables that are no longer in the list.
void ActivateLever::SetActivatables(const std::vector<Activatable*>& activatables) {
    _activatable.clear();
    for (Activatable* a : activatables) {
        _activatable.emplace_back(a);
    }
}

void ActivateLever::SetActivationFX(Engine::ParticleSystem* fx, float delay) {
    _activationFX.Reset(fx);
    _fxDealy = delay;
}

// Completing the expand tween at once puts the lever in its ready pose without visible motion.
void ActivateLever::OnStart() {
    if (TweenRunnerBase* expand = _expandTween.Get()) {
        TweeningExtentions::ConstructTweenAndComplete(*expand, m_handle);
    }
}

// The completion callbacks capture a raw this, so they must be removed before the lever goes.
void ActivateLever::OnDestroy() {
    if (m_handle) {
        m_handle->StopIfAlive();
    }
    ListenToActivatables(false);
}

void ActivateLever::SetTutorialShown(bool shown) {
    // An unset tutorial, or one that does not implement the interface, gives null and is ignored.
    if (auto* tutorial = dynamic_cast<IWorldTargetTutorial*>(_tutorial.Get())) {
        shown ? tutorial->Activate() : tutorial->Deactivate();
    }
}

void ActivateLever::OnActorActivated() {
    SetTutorialShown(true);
}

void ActivateLever::ListenToActivatables(bool listen) {
    for (const Engine::Ref<Activatable>& listened : m_listened) {
        if (Activatable* a = listened.Get()) {
            a->ActivationCompleted.Unsubscribe(this);
        }
    }
    m_listened.clear();
    if (!listen) {
        return;
    }
    // One subscription per entry and activation: the count expects exactly one completion from each.
    for (const Engine::Ref<Activatable>& entry : _activatable) {
        // Only live entries are recorded, and the size of m_listened is the number of completions
        // expected: three entries with one unset make two.
        if (Activatable* a = entry.Get()) {
            a->ActivationCompleted.Subscribe(this, [this] { OnActivationCompleted(); });
            m_listened.emplace_back(a);
        }
    }
}

void ActivateLever::RegisterRope(Rope* rope, const Connection&, const Weapons::ConnectedPoint& connectedPoint,
                                 bool) {
    // The rope mesh and the hidden tutorial come before the guard, so they also apply to a rope
    // that has only one end tied or meets a lever already pressed.
    const RopeSkin* skin = rope ? rope->CurrentSkin() : nullptr;
    StaticRopeMesh* mesh = nullptr;
    Extenstions::TrySpawn(skin ? skin->SmallStaticMesh() : nullptr, connectedPoint, mesh);
    SetTutorialShown(false);
    if (m_activated || !rope || !rope->IsFiniteConnection()) {
        return;
    }
    // The effect is captured by itself, so the delayed callback does not touch the lever.
    Tavrin::Core::Runtime::CoroutineExt::WaitForSeconds(this, _fxDealy, [fx = _activationFX] {
        if (Engine::ParticleSystem* system = fx.Get()) {
            system->Play();
        }
    });
    m_rope.Reset(rope);
    ListenToActivatables(false);
    for (const Engine::Ref<Activatable>& entry : _activatable) {
        if (Activatable* a = entry.Get()) {
            a->OnLeverActivate();
        }
    }
    ListenToActivatables(true);
    if (_activationSound.Enabled) {
        _activationSound.Value.Invoke();
    }
    _event.Invoke();
    m_activated = true;
    if (TweenRunnerBase* press = _pressTween.Get()) {
        TweeningExtentions::ConstructTweenAndPush(*press, m_handle, false);
    }
}

void ActivateLever::OnActivationCompleted() {
    ++m_completions;
    // With two listeners the first completion gives 1 and returns; the second gives 2 and goes on.
    // With _retract off it returns here every time and m_activated stays set, so the lever works
    // only once.
    if (m_completions != static_cast<int>(m_listened.size()) || !_retract.Value()) {
        return;
    }
    m_completions = 0;
    TweenRunnerBase* expand = _expandTween.Get();
    if (expand) {
        TweeningExtentions::ConstructTweenAndPush(*expand, m_handle, false);
    }
    // Nothing to play back: ready again at once.
    if (!expand || !m_handle || !m_handle->IsAlive()) {
        m_rope.Reset();
        m_activated = false;
        return;
    }
    // The lever becomes ready only when the expand tween completes, so a rope tied during the
    // return does not press it. The reference guards against the lever being destroyed before
    // then.
    Engine::Ref<ActivateLever> self(this);
    m_handle->AddOnCompleteIfAlive([self](auto&) {
        if (ActivateLever* lever = self.Get()) {
            lever->m_rope.Reset();
            lever->m_activated = false;
        }
    });
}

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
