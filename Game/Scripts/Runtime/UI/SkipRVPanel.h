#pragma once

#include <functional>

#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Selectable.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/DataModelBinder.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/IDataModelBindable.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Menus/Menu.h"

namespace Game::Scripts::Runtime::UI {

// Lets the player pay a reward offer with a skip ticket instead of watching its video.
class SkipRVPanel : public Engine::Component, public Tavrin::MVVM::Runtime::IDataModelBindable {
public:
    using Action = std::function<void()>;
    static constexpr float NoTicketAlpha = 0.5f;

    // The panel made last, while it lives.
    static SkipRVPanel* Instance();

    bool IsCanUse() const;
    // Opens the panel; whichever choice the player makes runs and then closes it.
    void BeginSelection(Action onSkip, Action onWatchAd);
    void TrySkipRV();
    void WatchAd();
    // For authored events. A time lock rather than a written time scale, so an ad that stopped the
    // game is not resumed by the panel.
    void StopTime();
    void EnableTime();

    // Authoring from code.
    Tavrin::MVVM::Runtime::Property<int>& RvSkips() { return _rvSkips; }
    void SetMenu(Tavrin::Components::Runtime::Menu* menu) { _menu.Reset(menu); }
    void SetButtons(Engine::Button* skip, Engine::Button* watch, Engine::CanvasGroup* skipGroup) {
        _skipItButton.Reset(skip);
        _watchAdButton.Reset(watch);
        _skipItCanvasGroup.Reset(skipGroup);
    }

    bool UseReflectionsBinding() const override { return true; }
    Tavrin::MVVM::Runtime::DataModelBinder* Binder() const override { return m_binder.Get(); }
    void SetBinder(Tavrin::MVVM::Runtime::DataModelBinder* binder) override { m_binder.Reset(binder); }
    void BeforeModelBinded() override {}
    Tavrin::MVVM::Runtime::MemberReferences GetUsedMembers() override;
    void AfterModelBinded() override {}

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<SkipRVPanel>& type);

private:
    void Run(Action& chosen);

    Tavrin::MVVM::Runtime::Property<int> _rvSkips;
    Engine::Ref<Tavrin::Components::Runtime::Menu> _menu;
    Engine::Ref<Engine::CanvasGroup> _skipItCanvasGroup;
    Engine::Ref<Engine::Button> _skipItButton;
    Engine::Ref<Engine::Button> _watchAdButton;

    Action m_onSkip;
    Action m_onWatchAd;
    bool m_timeLocked = false;
    Engine::Ref<Tavrin::MVVM::Runtime::DataModelBinder> m_binder;
    Engine::ScopedConnections m_clicks;
};

} // namespace Game::Scripts::Runtime::UI
