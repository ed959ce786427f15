/*
 * Runs a level from its start to a win or a fail, one section after another. Deaths and rescues
 * arrive as events and lower the counters of the selected section; once those reach zero, the
 * active section is closed and a routine waits, then either moves the player to the next section
 * or completes the level. The first section's counters are selected when the level starts, later
 * ones through the section activation event. Enemies killed ahead of their section are parked and
 * settled when it is selected. OnCreate builds the sections and counters before it subscribes to
 * the events that use them.
 */
#include "Game/Scripts/Runtime/Level/SectionsManager.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Game/Scripts/Integrations/Ads/AdsManager.h"
#include "Game/Scripts/Integrations/Core/IntegrationManager.h"
#include "Game/Scripts/Runtime/Characters/Base/Character.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Enemy.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Hostage.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/ActiveRagdoll.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/RigController.h"
#include "Game/Scripts/Runtime/Extenstions.h"
#include "Game/Scripts/Runtime/Level/Events/SectionsManagerEvents.h"
#include "Game/Scripts/Runtime/Level/Finish/FinishBehaviour.h"
#include "Game/Scripts/Runtime/Level/LevelSection.h"
#include "Game/Scripts/Runtime/Level/Transitions/SectionTransition.h"
#include "Sdk/PublisherSdk/Advertising.h"

namespace Game::Scripts::Runtime::Level {

using Characters::DamagableCharacter;
using Characters::Enemy;
using Characters::Hostage;
using Characters::Player;
using Integrations::NEW::AdsManager;
using Integrations::NEW::IntegrationManager;

void SectionsManager::Reflect(Engine::TypeBuilder<SectionsManager>& type) {
    type.Name("Game.Scripts.Runtime.Level.SectionsManager")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_isHostageInProgress", &SectionsManager::_isHostageInProgress)
        .Field("_finishDelay", &SectionsManager::_finishDelay)
        .Field("_alternativeFinishDelay", &SectionsManager::_alternativeFinishDelay)
        .Field("_levelUIProgress", &SectionsManager::_levelUIProgress)
        .Field("_levelKills", &SectionsManager::_levelKills)
        .Field("_gameEvents", &SectionsManager::_gameEvents)
        .Field("_winHaptic", &SectionsManager::_winHaptic)
        .Field("_failHaptic", &SectionsManager::_failHaptic)
        .Field("_finishBehaviour", &SectionsManager::_finishBehaviour)
        .Field("_winInterType", &SectionsManager::_winInterType);
}
ENGINE_REFLECT_MEMBER(SectionsManager);

namespace {

// Outputs left unbound in a level are skipped rather than thrown at every kill.
template <typename T>
void WriteIfBound(Tavrin::MVVM::Runtime::Property<T>& property, T value) {
    if (property.Member()) {
        property.SetValue(value);
    }
}

// A null character, a missing owner or an owner without an Enemy module all end in null, which the
// death handler takes as not an enemy.
Enemy* EnemyOf(DamagableCharacter* character) {
    ::Character* owner = character ? character->Owner() : nullptr;
    return owner ? owner->Modules().Get<Enemy>() : nullptr;
}

} // namespace

Tavrin::Core::Runtime::MulticastEvent<>& SectionsManager::LevelFailed() {
    return SectionsManagerEvents::LevelFailed();
}

Tavrin::Core::Runtime::MulticastEvent<>& SectionsManager::OnlyHostagesLeft() {
    return SectionsManagerEvents::OnlyHostagesLeft();
}

const Engine::Bounds& SectionsManager::CurrentSectionEnemiesBounds() {
    return SectionsManagerEvents::CurrentSectionEnemiesBounds();
}

const SectionProgressCounter* SectionsManager::EnemyCounter() const {
    return m_enemyCounter.get();
}

const SectionProgressCounter* SectionsManager::HostageCounter() const {
    return m_hostageCounter.get();
}

void SectionsManager::SetDelays(float finishDelay, float alternativeFinishDelay) {
    _finishDelay = finishDelay;
    _alternativeFinishDelay = alternativeFinishDelay;
}

// Follows the transitions from the first section and then appends the sections the chain did not
// reach, in the order given. With A, B, C, D, a start at B, and links from B to D and from D back
// to B, the result is B, D, A, C.
std::vector<LevelSection*> SectionsManager::SortSections(LevelSection* first,
                                                         const std::vector<LevelSection*>& sections) {
    std::vector<LevelSection*> left = sections;
    std::vector<LevelSection*> sorted;
    auto take = [&left](LevelSection* section) {
        auto it = std::find(left.begin(), left.end(), section);
        if (it == left.end()) {
            return false;
        }
        left.erase(it);
        return true;
    };
    take(first);
    sorted.push_back(first);
    // Every section is stepped on at most once, so a chain that returns to a walked section ends.
    std::unordered_set<LevelSection*> walked{first};
    for (LevelSection* current = first;;) {
        Transitions::SectionTransition* transition = current->Transition();
        LevelSection* next = transition ? transition->ConnectedSection() : nullptr;
        if (!next || !walked.insert(next).second) {
            break;
        }
        // A connected section that is not in the given list is left out of the result, but the
        // walk goes on through it, so sections behind it still get their place.
        if (take(next)) {
            sorted.push_back(next);
        }
        current = next;
    }
    sorted.insert(sorted.end(), left.begin(), left.end());
    return sorted;
}

Integrations::NEW::AdsManager* SectionsManager::Ads() const {
    return m_adsObject ? m_ads : nullptr;
}

Finish::FinishBehaviour* SectionsManager::Finish() const {
    return _finishBehaviour.Enabled ? _finishBehaviour.Value.Get() : nullptr;
}

void SectionsManager::OnCreate() {
    // Unbound, the first subscription below would throw a nameless null reference half way through.
    if (!_gameEvents.Model()) {
        throw Engine::InvalidOperationError(
            fmt::format("{0}: no game events model is bound; the level cannot start", Owner().Name()));
    }
    // Without a locator or a registered ads manager the level still starts; the interstitial steps
    // further down are then skipped.
    if (IntegrationManager::Locator* locator = IntegrationManager::ServiceLocator()) {
        AdsManager* ads = nullptr;
        if (locator->TryGet(ads)) {
            m_ads = ads;
            m_adsObject = ads;
        }
    }
    NextTransitionImmediate = false;
    WriteIfBound(_levelKills, 0);

    // The level's sections, in play order.
    std::vector<LevelSection*> found = Engine::Runtime::Current().FindObjectsOfType<LevelSection>(false);
    m_player = Player::Instance().GetValue();
    auto start = std::find_if(found.begin(), found.end(), [](LevelSection* s) { return s->StartSection(); });
    // Checked before the first subscription, so a level without a start section fails with nothing
    // connected. Where several are marked, the first one found is used.
    if (start == found.end()) {
        throw Engine::InvalidOperationError("Sequence contains no matching element");
    }
    m_firstSection = *start;
    // Has to be filled before the counters, because both are built by walking m_sections.
    for (LevelSection* section : SortSections(*start, found)) {
        m_sections.emplace_back(section);
    }

    std::vector<Enemy*> enemies;
    for (const auto& section : m_sections) {
        for (Enemy* enemy : section->Enemies()) {
            enemies.push_back(enemy);
        }
    }
    m_enemyCounter = std::make_unique<SectionProgressCounter>(enemies);

    // A constant provider has no changes to hear (and throws when asked for them).
    OnUseHostageChanged(false, _isHostageInProgress.Value());
    // The starting value was applied by the direct call above, so the subscription is needed just
    // for later changes.
    if (_isHostageInProgress.InPropertyMode()) {
        m_connections +=
            _isHostageInProgress.ValueChanged().Connect<&SectionsManager::OnUseHostageChanged>(this);
    }

    m_connections +=
        _gameEvents.LevelStarted().Invoked().Connect<&SectionsManager::LevelStartEventOnInvoked>(this);
    if (Player* player = m_player.Get()) {
        Engine::Transform& transform = player->GetSceneObject().GetTransform();
        m_firstSection->SetTransformToStartPoint(transform);
        // The player follows its targets every frame; they start where it now stands.
        player->TargetPosition = transform.Position();
        player->TargetRotation = transform.Rotation();
    }

    // Connected ahead of the first activation below, so this handler hears that one too and leaves
    // it to the level start.
    m_connections += LevelSection::sSectionActivated.Connect<&SectionsManager::OnSectionActivated>(this);
    m_connections += DamagableCharacter::sDied.Connect<&SectionsManager::DamagableCharacterOnDeath>(this);
    m_connections += Hostage::sSaved.Connect<&SectionsManager::HostageSaved>(this);
    m_connections += Player::sDied.Connect<&SectionsManager::PlayerOnDied>(this);
    m_connections += Player::sReviveRejected.Connect<&SectionsManager::PlayerOnReviveRejected>(this);

    // The activation events are raised for this level even when the section was marked active.
    m_firstSection->Deactivate();
    m_firstSection->Activate();

    UpdateLevelProgress();
    if (Finish::FinishBehaviour* finish = Finish()) {
        m_connections += finish->onEnableChenged.Connect<&SectionsManager::UpdateFinishBehaviour>(this);
    }
}

// The finish is placed on the frame after creation, once every section has settled.
void SectionsManager::OnStart() {
    UpdateFinishBehaviour();
}

// Whatever creation got to before a fault is taken back; a source already gone (a model, the
// finish) holds nothing of ours.
void SectionsManager::OnDestroy() {
    m_connections.Clear();
}

// Fixed once the level has started, because a new counter begins at zero done and would forget the
// hostages already saved. Turning hostages off drops the counter, and the null pointer is what the
// other methods test for.
void SectionsManager::OnUseHostageChanged(bool /*previous*/, bool use) {
    if (m_levelStarted) {
        return;
    }
    if (!use) {
        m_hostageCounter.reset();
        return;
    }
    std::vector<Hostage*> hostages;
    for (const auto& section : m_sections) {
        for (Hostage* hostage : section->Hostages()) {
            hostages.push_back(hostage);
        }
    }
    m_hostageCounter = std::make_unique<SectionProgressCounter>(hostages);
}

void SectionsManager::UpdateFinishBehaviour() {
    Finish::FinishBehaviour* finish = Finish();
    if (!finish) {
        return;
    }
    // A finish whose behaviour is not valid is hidden instead of placed.
    if (!finish->ValidBehaviour()) {
        finish->Owner().SetActive(false);
        return;
    }
    finish->Owner().SetActive(true);
    // Searched from the back, so the finish goes to the last section in play order that is
    // switched on. With three sections and the third off, it stands at the second one's stand
    // point.
    for (auto it = m_sections.rbegin(); it != m_sections.rend(); ++it) {
        if (*it && (*it)->Owner().ActiveInHierarchy()) {
            (*it)->SetTransformToStartPoint(finish->Owner().GetTransform());
            break;
        }
    }
}

void SectionsManager::LevelStartEventOnInvoked() {
    // A repeated start event is ignored, as it would select the first section's counters afresh.
    if (m_levelStarted || !m_firstSection) {
        return;
    }
    // The counters were built with every actor found; from here on the total covers those switched
    // on at the start.
    m_enemyCounter->RecalculateLevelProgress();
    if (m_hostageCounter) {
        m_hostageCounter->RecalculateLevelProgress();
    }
    // Selected before the actors are activated, so an enemy that dies during activation is already
    // in the selection.
    SetupSelectionValues(*m_firstSection);
    m_levelStarted = true;
    m_firstSection->ActivateActors();
    UpdateLevelProgress();
    // Comes last because parked kills may already have emptied the first section, and closing it
    // has to follow its activation.
    CheckClearPending();
}

void SectionsManager::SetupSelectionValues(LevelSection& section) {
    m_enemyCounter->SelectSection(section.Enemies());
    if (m_hostageCounter) {
        m_hostageCounter->SelectSection(section.Hostages());
    }
    // Actors killed before their section was selected complete now, as kills of this section.
    for (auto it = m_completedEarly.begin(); it != m_completedEarly.end();) {
        Engine::Component* actor = it->Get();
        bool completed = false;
        // Enemies are tried first, and a match there also counts as a kill; a match among the
        // hostages adds none.
        if (actor && m_enemyCounter->OnCompleted(actor)) {
            AddKill();
            completed = true;
        } else if (actor && m_hostageCounter && m_hostageCounter->OnCompleted(actor)) {
            completed = true;
        }
        // Settled and destroyed actors leave the list. A living one that belongs to a later
        // section stays parked for the next selection.
        if (completed || !actor) {
            // Just noted here, since the section may still be in the middle of its activation;
            // CheckClearPending acts on it once the caller has finished.
            m_clearCheckPending = m_clearCheckPending || completed;
            it = m_completedEarly.erase(it);
        } else {
            ++it;
        }
    }
}

void SectionsManager::AddKill() {
    if (_levelKills.Member()) {
        _levelKills.SetValue(_levelKills.Value() + 1);
    }
}

void SectionsManager::CheckClearPending() {
    if (!m_clearCheckPending) {
        return;
    }
    // Reset before acting, so one note leads to one check.
    m_clearCheckPending = false;
    UpdateLevelProgress();
    TrySelectionCleared();
}

void SectionsManager::OnSectionActivated(LevelSection& section) {
    // The first section is activated during OnCreate, before the level has started;
    // LevelStartEventOnInvoked selects it instead.
    if (&section != m_firstSection.Get()) {
        SetupSelectionValues(section);
    }
}

void SectionsManager::DamagableCharacterOnDeath(DamagableCharacter* character,
                                                const DamageResult& /*result*/) {
    Enemy* enemy = EnemyOf(character);
    if (!enemy || !m_enemyCounter) {
        return;
    }
    // The enemy is not in the current selection. It may have died ahead of its section, so it is
    // parked if it is one of the level's counted enemies and ignored otherwise.
    if (!m_enemyCounter->OnCompleted(enemy)) {
        const auto& all = m_enemyCounter->AllActors();
        const bool counted =
            std::any_of(all.begin(), all.end(), [enemy](const auto& a) { return a.Get() == enemy; });
        if (counted) {
            m_completedEarly.emplace_back(enemy);
        }
        return;
    }
    AddKill();
    TrySelectionCleared();
    UpdateLevelProgress();
}

void SectionsManager::HostageSaved(Hostage* hostage) {
    if (m_hostageCounter && m_hostageCounter->OnCompleted(hostage)) {
        TrySelectionCleared();
        UpdateLevelProgress();
    }
}

void SectionsManager::UpdateLevelProgress() {
    int all = m_enemyCounter ? m_enemyCounter->AllProgressCount : 0;
    int done = m_enemyCounter ? m_enemyCounter->CurrentProgressCount : 0;
    if (m_hostageCounter) {
        all += m_hostageCounter->AllProgressCount;
        done += m_hostageCounter->CurrentProgressCount;
    }
    // An empty level shows 0 instead of dividing by zero. With 10 enemies, 2 hostages and 3 kills
    // the bar stands at 3 / 12 = 0.25. Actors switched on after the start can push done above the
    // total, which the clamp holds at 1.
    WriteIfBound(_levelUIProgress,
                 all == 0 ? 0.0f
                          : std::clamp(static_cast<float>(done) / static_cast<float>(all), 0.0f, 1.0f));
}

void SectionsManager::TrySelectionCleared() {
    // Raised at most once per section: the flag stays set until OnSectionCleared resets it.
    if (_isHostageInProgress.Value() && !m_onlyHostagesRaised && m_enemyCounter->SelectionEmpty()) {
        m_onlyHostagesRaised = true;
        OnlyHostagesLeft().Raise();
    }
    // Without a hostage counter the enemies alone decide.
    const bool cleared = m_enemyCounter->SelectedProgressCount <= 0 &&
                         (!m_hostageCounter || m_hostageCounter->SelectedProgressCount <= 0);
    if (cleared) {
        OnSectionCleared();
    }
}

void SectionsManager::OnSectionCleared() {
    m_onlyHostagesRaised = false;
    // Deactivating below empties the active reference, so a repeated clear ends here and does not
    // start a second routine for the same section.
    LevelSection* section = LevelSection::ActiveSection();
    if (!section) {
        return;
    }
    // Also frees the active slot; while it is taken, Activate on the next section would do
    // nothing.
    section->Deactivate();
    section->DeactivateActors();
    StartRoutine(SectionClearedRoutine(section));
}

Engine::Routine SectionsManager::WaitForLevelEndInterstitial() {
    // Held as a reference across the waits, because the manager may be destroyed before the
    // routine resumes.
    Engine::Ref<AdsManager> ads = Ads();
    if (!ads) {
        co_return;
    }
    std::string refusal;
    if (!ads->IsLocalPassInterstitial(LevelEndPlacement, refusal)) {
        // Which rule held the ad back is the only trace a refused level-end interstitial leaves.
        if (!refusal.empty()) {
            IntegrationManager::Log(fmt::format("Level end: {0}", refusal));
        }
        co_return;
    }
    if (!Sdk::Publisher::Advertising::Instance().IsAdAvailable(Sdk::Publisher::AdType::Interstitial,
                                                               LevelEndPlacement)) {
        co_return;
    }
    // An unbound setting counts as 0, the one value that requests the ad here. With another value
    // the routine just waits for the end of the frame.
    const bool requested = (_winInterType.Member() ? _winInterType.Value() : 0) == 0;
    if (requested) {
        ads->TryToShowInterstitial(LevelEndPlacement);
    }
    co_await Engine::Wait::EndOfFrame();
    if (requested) {
        // The lambda carries its own copy of the reference, and a destroyed manager ends the wait
        // instead of holding the level up.
        co_await Engine::Wait::Until([ads] {
            return !ads || (!ads->IsShowingInterstitial() && !ads->IsRequestedShowingInterstitial());
        });
    }
}

// The section comes as a reference because it can be destroyed during the waits, so it is tested
// again before its transition is used a second time.
Engine::Routine SectionsManager::SectionClearedRoutine(Engine::Ref<LevelSection> section) {
    Transitions::SectionTransition* transition = section ? section->Transition() : nullptr;
    const bool last = !transition || !transition->Valid();
    float delay = _finishDelay;
    if (last) {
        // Only the last section plays the finish transition, and doing so also swaps in the
        // alternative delay.
        if (Finish::FinishBehaviour* finish = Finish(); finish && finish->ValidBehaviour()) {
            delay = _alternativeFinishDelay;
            co_await finish->Transition(m_player, NextTransitionImmediate);
        }
    }
    // Skips both the delay and the interstitial. The flag is read here, after the finish
    // transition, so a change made during that transition still takes effect.
    if (!NextTransitionImmediate) {
        co_await Engine::Wait::Seconds(delay);
        if (last) {
            co_await WaitForLevelEndInterstitial();
        }
    }
    // A dead player is neither moved on nor left without an end: the revive goes on, the
    // rejection fails the level.
    if (m_player && m_player->Dead() && !m_failed) {
        // Ends on a revive, on a rejected revive, which sets m_failed, or when the player is
        // destroyed.
        co_await Engine::Wait::Until([this] { return !m_player || !m_player->Dead() || m_failed; });
    }
    if (!last && !m_failed) {
        // Looked up again, because the pointer taken before the waits may have died with its
        // section.
        transition = section ? section->Transition() : nullptr;
        if (transition && m_player) {
            co_await transition->Transition(*m_player, NextTransitionImmediate);
        }
        LevelSection* next = transition ? transition->ConnectedSection() : nullptr;
        if (!next) {
            throw Engine::InvalidOperationError("The cleared section's transition leads to no section");
        }
        // Activation selects the next section's counters through the event, then its actors are
        // told, and after that parked kills may close it straight away.
        next->Activate();
        next->ActivateActors();
        CheckClearPending();
    }
    if (last && !m_failed && m_player && !m_player->Dead()) {
        // Set before the level is completed, so a death from here on is ignored by PlayerOnDied.
        m_levelWon = true;
        Extenstions::Play(_winHaptic);
        // The routine must still end its run (and raise TransitionEnded) when there is nothing to
        // complete the level with.
        try {
            Tavrin::SceneManagement::Runtime::WorldGraphManager::TryCompleteLevel();
        } catch (const std::exception& e) {
            Engine::Log::Error(fmt::format("The level could not be completed: {0}", e.what()));
        }
    }
    // The flag serves one run; the next section waits its normal delay unless it is set again.
    NextTransitionImmediate = false;
    TransitionEnded.Raise();
}

void SectionsManager::PlayerOnDied() {
    // Dying does not fail the level by itself; that happens when the revive is rejected.
    if (m_levelWon) {
        return;
    }
    _gameEvents.InvokePlayerDeath();
    Extenstions::Play(_failHaptic);
}

void SectionsManager::PlayerOnReviveRejected() {
    // Set first, as it releases a routine waiting on the dead player and keeps it from moving on
    // or winning.
    m_failed = true;
    // No ads manager: the fail goes on without its interstitial.
    if (AdsManager* ads = Ads()) {
        ads->TryToShowInterstitial(LevelFailPlacement);
    }
    LevelFailed().Raise();
    _gameEvents.InvokeLevelFail();
}

// Measures afresh on every physics step, since ragdolls move and completed enemies drop out of the
// selection.
void SectionsManager::OnPhysicsStep() {
    const SectionProgressCounter* counter = m_enemyCounter.get();
    Engine::Bounds bounds = SectionsManagerEvents::EmptyEnemiesBounds();
    bool first = true;
    if (counter) {
        for (const Engine::Ref<Engine::Component>& actor : counter->CurrentSelectionProgressActors) {
            // The cast holds because the enemy counter is filled from Enemies() lists alone; a
            // destroyed enemy gives null and falls through to the rig test.
            auto* enemy = static_cast<Enemy*>(actor.Get());
            ::Character* character = enemy ? enemy->Owner() : nullptr;
            auto* ragdoll = character ? character->Ragdoll() : nullptr;
            auto* rig = ragdoll ? ragdoll->PhysicsRig() : nullptr;
            if (!rig) {
                continue;
            }
            // The first rig replaces the starting bounds instead of growing them, so the empty
            // value's own position does not stretch the result.
            if (first) {
                bounds = rig->Bounds();
                first = false;
            } else {
                bounds.Encapsulate(rig->Bounds());
            }
        }
    }
    // Written even when no rig was found, which puts the shared bounds back to the empty value
    // after the last enemy.
    SectionsManagerEvents::SetCurrentSectionEnemiesBounds(bounds);
}

} // namespace Game::Scripts::Runtime::Level
