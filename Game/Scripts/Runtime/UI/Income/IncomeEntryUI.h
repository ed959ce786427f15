#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/UI/Graphic.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/ITweenHandle.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweenRunnerBase.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolElementBehaviour.h"

namespace Game::Scripts::Runtime::UI {

struct PopupData;

// One income popup: shows its text while its tween plays, then goes back to its pool.
class IncomeEntryUI : public Tavrin::Pooling::Runtime::PoolElementBehaviour {
public:
    // The term followed directly by the income in decimal. The term is shown as written: the game
    // has no translation tables.
    void SetPopup(const PopupData& data);

    Engine::Text* Text() const { return _text.Get(); }
    void SetText(Engine::Text* text) { _text.Reset(text); }
    void SetTweenSource(Tavrin::Tweening::Runtime::TweenRunnerBase* source) { _tweenSource.Reset(source); }
    const std::string& Term() const { return m_term; }

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(Engine::TypeBuilder<IncomeEntryUI>& type);

private:
    Engine::Ref<Engine::Text> _text;
    /// The popup's animation; the entry goes back to its pool when it ends.
    Engine::Ref<Tavrin::Tweening::Runtime::TweenRunnerBase> _tweenSource;

    std::string m_term;
    std::unique_ptr<Tavrin::Tweening::Runtime::ITweenHandle> m_tween;
};

} // namespace Game::Scripts::Runtime::UI
