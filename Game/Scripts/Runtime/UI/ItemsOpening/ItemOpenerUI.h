#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/ProgressBar/ProgressBarApplicator.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/Text/TextApplicator.h"
#include "Game/Scripts/Runtime/Observers/ItemsOpening/ItemsOpeningSave.h"

namespace Game::Scripts::Runtime::UI {

// The weapon-opening bar: each time it is shown it runs from the last progress to the new one, then
// reports that it is done and, when the weapon opened, that too. Without a weapon it stays hidden
// and is done at once.
class ItemOpenerUI : public Engine::Component {
public:
    Tavrin::Core::Runtime::MulticastEvent<> ItemOpened;
    Tavrin::Core::Runtime::MulticastEvent<> BarLerpCompleted;

    bool HasItemToShow() const;

    // Authoring from code.
    void SetSave(Observers::ItemsOpening::ItemsOpeningSave* save) { _save = save; }
    void SetMenuOpenDelay(float seconds) { _menuOpenDelay = seconds; }
    void SetApplicators(Tavrin::MVVM::Runtime::Applicators::TextApplicator* text,
                        Tavrin::MVVM::Runtime::ProgressBarApplicator* bar) {
        _textApplicator.Reset(text);
        _progressBarApplicator.Reset(bar);
    }

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(Engine::TypeBuilder<ItemOpenerUI>& type);

private:
    Engine::Routine ShowProgress(bool opened);

    /// (unit: seconds of game time)
    float _menuOpenDelay = 1;
    Observers::ItemsOpening::ItemsOpeningSave* _save = nullptr;
    Engine::Ref<Tavrin::MVVM::Runtime::Applicators::TextApplicator> _textApplicator;
    Engine::Ref<Tavrin::MVVM::Runtime::ProgressBarApplicator> _progressBarApplicator;

    Engine::RoutineHandle m_routine;
};

} // namespace Game::Scripts::Runtime::UI
