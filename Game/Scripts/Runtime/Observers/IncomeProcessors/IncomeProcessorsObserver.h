#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/ScopedConnection.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ValueProviders/ValueProvider.h"
#include "Game/Scripts/Runtime/Observers/GameObserver.h"
#include "Game/Scripts/Runtime/Observers/IncomeProcessors/DamageProcessor.h"
#include "Game/Scripts/Runtime/UI/Income/IncomeProcessorsUI.h"

namespace Game::Scripts::Runtime::Observers::IncomeProcessors {

// Pays the level money: every hit goes through the chain of damage processors, the other processors
// pay on their own events, and each payment queues a popup. At completion the level money joins the
// player's money and, when switched on, pays hammers.
class IncomeProcessorsObserver : public GameObservers::GameObserver {
public:
    using PopupData = UI::IncomeProcessorsUI::PopupData;

    IncomeProcessorsObserver();

    // Pays a processor that is not part of the hit chain and queues its popup (never collapsed).
    void ResolveGenericProcessor(GenericIncomeProcessor& processor);

    void OnBeforeLevelLoad() override;
    void OnBeforeLevelCompletion() override;

    // The float product rounded half to even, held at int's ends.
    static int HammersFor(int levelMoney, float factor);

    // Authoring from code.
    Tavrin::MVVM::Runtime::Property<int>& LevelMoney() { return _levelMoney; }
    Tavrin::MVVM::Runtime::Property<int>& AllMoney() { return _allMoney; }
    Tavrin::MVVM::Runtime::Property<int>& LevelHammers() { return _levelHammers; }
    Tavrin::MVVM::Runtime::Property<int>& Hammers() { return _hammers; }
    void SetCollapsePopups(bool collapse) { _collapsePopups = collapse; }
    void SetHammersReward(bool use, float percentByMoney) {
        _useHammersReward = Tavrin::MVVM::Runtime::ValueProvider<bool>(use);
        _hammersPercentByMoney = Tavrin::MVVM::Runtime::ValueProvider<float>(percentByMoney);
    }
    std::vector<std::unique_ptr<DamageProcessor>>& DamageProcessors() { return _damageProcessors; }
    std::vector<std::unique_ptr<GenericIncomeProcessor>>& OtherProcessors() { return _otherProcessors; }

    static void Reflect(Engine::TypeBuilder<IncomeProcessorsObserver>& type);

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void OnDamaged(const DamageResult& result);
    void AddLevelMoney(int amount);

    Tavrin::MVVM::Runtime::Property<int> _levelMoney;
    Tavrin::MVVM::Runtime::Property<int> _allMoney;
    bool _collapsePopups = true;
    Tavrin::MVVM::Runtime::ValueProvider<bool> _useHammersReward{false};
    /// Hammers paid per unit of level money.
    Tavrin::MVVM::Runtime::ValueProvider<float> _hammersPercentByMoney{0.0f};
    Tavrin::MVVM::Runtime::Property<int> _levelHammers;
    Tavrin::MVVM::Runtime::Property<int> _hammers;
    /// The hit chain, in order.
    std::vector<std::unique_ptr<DamageProcessor>> _damageProcessors;
    std::vector<std::unique_ptr<GenericIncomeProcessor>> _otherProcessors;

    // Reused by every hit.
    std::vector<DamageProcessor::ResolveResult> m_results;
    std::vector<PopupData> m_popups;
    bool m_initialised = false;
    Engine::ScopedConnection m_damaged;
};

} // namespace Game::Scripts::Runtime::Observers::IncomeProcessors
