/*
 * Plays a tween while the entry is enabled and ties the entry's time out of the pool to it:
 * completion returns the entry, and disabling resets and stops the tween. The text is set
 * separately through SetPopup, which does not touch the tween.
 */
#include "Game/Scripts/Runtime/UI/Income/IncomeEntryUI.h"

#include <string>

#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Runtime/UI/Income/IncomeProcessorsUI.h"

namespace Game::Scripts::Runtime::UI {

namespace Tw = Tavrin::Tweening::Runtime;

void IncomeEntryUI::Reflect(Engine::TypeBuilder<IncomeEntryUI>& type) {
    type.Name("Game.Scripts.Runtime.UI.IncomeEntryUI")
        .Module("Game.Scripts.Runtime")
        .Base<Tavrin::Pooling::Runtime::PoolElementBehaviour>()
        .Field("_text", &IncomeEntryUI::_text)
        .Field("_tweenSource", &IncomeEntryUI::_tweenSource);
}
ENGINE_REFLECT_MEMBER(IncomeEntryUI);

void IncomeEntryUI::SetPopup(const PopupData& data) {
    m_term = data.Prefix;
    if (Engine::Text* text = _text.Get()) {
        // A prefix of "Kill +" and an income of 25 read "Kill +25"; a space between the two has to
        // be part of the prefix.
        text->SetText(data.Prefix + std::to_string(data.Income));
    }
}

void IncomeEntryUI::OnEnable() {
    Tw::TweenRunnerBase* source = _tweenSource.Get();
    if (!source) {
        return;
    }
    m_tween = source->ConstructTween();
    if (!m_tween || !m_tween->IsAlive()) {
        return;
    }
    // The callback holds a Ref instead of a bare this, so that it can test whether the entry still
    // exists when the tween completes.
    Engine::Ref<IncomeEntryUI> self(this);
    m_tween->AddOnCompleteIfAlive([self](Tw::ITween& tween) {
        tween.ResetValues();
        if (IncomeEntryUI* entry = self.Get()) {
            entry->ReturnToPool();
        }
    });
    // Pushed last, so the completion callback is in place before the tween is handed to the update
    // loop.
    m_tween->Push(Tw::UpdateType::Update);
}

void IncomeEntryUI::OnDisable() {
    if (m_tween) {
        // The reset comes before the stop because both act only on a live tween; once stopped, it
        // would no longer be reset.
        m_tween->ResetValuesIfAlive();
        m_tween->StopIfAlive();
        m_tween.reset();
    }
}

} // namespace Game::Scripts::Runtime::UI
