/*
 * Turns damage events into level money and popups, and level money into lasting rewards when a
 * level is completed. A hit is handled in two passes: the first asks the damage processors in
 * order, records their answers and sums the income, the second builds the popups from those
 * answers. Processors outside the chain call back through ResolveGenericProcessor, using the
 * Observer pointer that Init hands out. The level totals are zeroed before a level loads and paid
 * out before its completion, so they must not be cleared in between.
 */
#include "Game/Scripts/Runtime/Observers/IncomeProcessors/IncomeProcessorsObserver.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/NumberConversions.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"

namespace Game::Scripts::Runtime::Observers::IncomeProcessors {

using Tavrin::Core::Runtime::NumberConversions;

void IncomeProcessorsObserver::Reflect(Engine::TypeBuilder<IncomeProcessorsObserver>& type) {
    type.Name("Game.Scripts.Runtime.Observers.IncomeProcessors.IncomeProcessorsObserver")
        .Module("Game.Scripts.Runtime")
        .Base<GameObservers::GameObserver>()
        .Field("_levelMoney", &IncomeProcessorsObserver::_levelMoney)
        .Field("_allMoney", &IncomeProcessorsObserver::_allMoney)
        .Field("_collapsePopups", &IncomeProcessorsObserver::_collapsePopups)
        .Field("_useHammersReward", &IncomeProcessorsObserver::_useHammersReward)
        .Field("_hammersPercentByMoney", &IncomeProcessorsObserver::_hammersPercentByMoney)
        .Field("_levelHammers", &IncomeProcessorsObserver::_levelHammers)
        .Field("_hammers", &IncomeProcessorsObserver::_hammers)
        .Field("_damageProcessors", &IncomeProcessorsObserver::_damageProcessors)
        .Field("_otherProcessors", &IncomeProcessorsObserver::_otherProcessors);
}
ENGINE_REFLECT_MEMBER(IncomeProcessorsObserver);

IncomeProcessorsObserver::IncomeProcessorsObserver() = default;

void IncomeProcessorsObserver::Init() {
    // A hit yields at most one result and one popup per processor, so with this capacity the
    // buffers need no further allocation while the chain keeps its size.
    m_results.reserve(_damageProcessors.size());
    m_popups.reserve(_damageProcessors.size());
    for (auto& processor : _damageProcessors) {
        if (processor) {
            // Set before the processor's Init, so that an event it subscribes to there can already
            // reach this observer.
            processor->Observer = this;
            processor->Init();
        }
    }
    for (auto& processor : _otherProcessors) {
        if (processor) {
            processor->Observer = this;
            processor->Init();
        }
    }
    // Connected after the processors are initialised, so no hit is resolved by one that is not
    // ready.
    m_damaged = Characters::DamagableCharacter::sDamaged.Connect<&IncomeProcessorsObserver::OnDamaged>(this);
    m_initialised = true;
}

void IncomeProcessorsObserver::OnDestroy() {
    // Destroy runs only on processors that went through Init, and the cleared flag keeps a second
    // call from repeating it.
    if (!m_initialised) {
        return;
    }
    m_initialised = false;
    for (auto& processor : _damageProcessors) {
        if (processor) {
            processor->Destroy();
        }
    }
    for (auto& processor : _otherProcessors) {
        if (processor) {
            processor->Destroy();
        }
    }
    m_damaged.Disconnect();
}

void IncomeProcessorsObserver::AddLevelMoney(int amount) {
    // Without a bound property the payment is dropped silently; the callers still queue their
    // popups.
    if (!_levelMoney.HasReference()) {
        return;
    }
    _levelMoney.SetValue(NumberConversions::SaturatingAdd(_levelMoney.Value(), amount));
}

void IncomeProcessorsObserver::OnDamaged(const DamageResult& result) {
    m_results.clear();
    int amount = 0;
    for (auto& processor : _damageProcessors) {
        if (!processor) {
            continue;
        }
        const DamageProcessor::ResolveResult r = processor->Resolve(result);
        m_results.push_back(r);
        if (r.Successful) {
            amount = NumberConversions::SaturatingAdd(amount, processor->Income());
        }
        // Checked after the income is added: a processor that ends the chain is still paid, and
        // may end it without having succeeded.
        if (r.DropResolvingChain) {
            break;
        }
    }
    // The whole hit is paid in one write, with 0 when no processor accepted it.
    AddLevelMoney(amount);

    m_popups.clear();
    for (const DamageProcessor::ResolveResult& r : m_results) {
        if (!r.Successful || !r.Processor) {
            continue;
        }
        m_popups.push_back({r.Processor->Term(), r.Processor->Income()});
        // Folds the popups so far, this one included, into one. With incomes 100 and then an
        // overriding 50, the list becomes a single popup of 150 under the second term; a later
        // plain 30 stands beside it, while a later overriding 30 makes it 180. Only the display
        // changes, as the money is already paid.
        if (r.OverridePopupChain && _collapsePopups) {
            int sum = 0;
            for (const PopupData& popup : m_popups) {
                sum = NumberConversions::SaturatingAdd(sum, popup.Income);
            }
            // The term is copied out before clear destroys the popup that holds it.
            PopupData collapsed{m_popups.back().Prefix, sum};
            m_popups.clear();
            m_popups.push_back(std::move(collapsed));
        }
    }
    for (PopupData& popup : m_popups) {
        UI::IncomeProcessorsUI::EnqueuePopup(std::move(popup));
    }
}

void IncomeProcessorsObserver::ResolveGenericProcessor(GenericIncomeProcessor& processor) {
    AddLevelMoney(processor.Income());
    UI::IncomeProcessorsUI::EnqueuePopup({processor.Term(), processor.Income()});
}

void IncomeProcessorsObserver::OnBeforeLevelLoad() {
    if (_levelMoney.HasReference()) {
        _levelMoney.SetValue(0);
    }
    if (_levelHammers.HasReference()) {
        _levelHammers.SetValue(0);
    }
}

// Ties go to the even neighbour: 5 at a factor of 0.5 gives 2.5 and pays 2, while 7 gives 3.5 and
// pays 4.
int IncomeProcessorsObserver::HammersFor(int levelMoney, float factor) {
    const float product = static_cast<float>(levelMoney) * factor;
    return NumberConversions::SaturatingToInt(NumberConversions::RoundHalfEven(static_cast<double>(product)));
}

void IncomeProcessorsObserver::OnBeforeLevelCompletion() {
    // Both money properties are needed; without either, the hammers are skipped too.
    if (!_levelMoney.HasReference() || !_allMoney.HasReference()) {
        Engine::Log::ErrorF(
            "IncomeProcessorsObserver ({0}): the level money or the money is not bound; nothing "
            "is paid",
            Owner().Name());
        return;
    }
    const int levelMoney = _levelMoney.Value();
    _allMoney.SetValue(NumberConversions::SaturatingAdd(_allMoney.Value(), levelMoney));
    if (_useHammersReward.Value() && _levelHammers.HasReference() && _hammers.HasReference()) {
        // The hammers of this level overwrite the level value and are then added to the total, so
        // the level value shows just this payout.
        _levelHammers.SetValue(HammersFor(levelMoney, _hammersPercentByMoney.Value()));
        _hammers.SetValue(NumberConversions::SaturatingAdd(_hammers.Value(), _levelHammers.Value()));
    }
    Engine::Log::InfoF("Level income: level money {0}, money {1}, hammers {2}", levelMoney, _allMoney.Value(),
                       _hammers.HasReference() ? _hammers.Value() : 0);
}

} // namespace Game::Scripts::Runtime::Observers::IncomeProcessors
