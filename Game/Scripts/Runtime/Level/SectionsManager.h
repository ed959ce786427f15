#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/ScopedConnection.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ValueProviders/ValueProvider.h"
#include "Game/Data/Models/GameEvents/GameEventsInterface.h"
#include "Game/Scripts/Runtime/Level/SectionProgressCounter.h"
#include "Sdk/Haptics/Haptics.h"

class Character;

namespace Game::Scripts::Integrations::NEW {
class AdsManager;
}

namespace Game::Scripts::Runtime {
struct DamageResult;
}

namespace Game::Scripts::Runtime::Characters {
class DamagableCharacter;
class Hostage;
class Player;
} // namespace Game::Scripts::Runtime::Characters

namespace Game::Scripts::Runtime::Level {

namespace Finish {
class FinishBehaviour;
}

class LevelSection;

// The director of one level: orders its sections from the start section along their transitions,
// counts kills and rescues per section, moves the player on when a section is cleared, and decides
// the win (after the last section) and the fail (after a rejected revive).
class SectionsManager : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<SectionsManager>& type);

    // Placements of the level-end and level-fail interstitials.
    static constexpr const char* LevelEndPlacement = "level_end";
    static constexpr const char* LevelFailPlacement = "level_fail";

    // Game-wide members; LevelFailed and OnlyHostagesLeft are kept in SectionsManagerEvents, below the
    // code that hears them.
    static Tavrin::Core::Runtime::MulticastEvent<>& LevelFailed();
    static Tavrin::Core::Runtime::MulticastEvent<>& OnlyHostagesLeft();
    // Raised at the end of every run of the cleared-section routine.
    inline static Tavrin::Core::Runtime::MulticastEvent<> TransitionEnded;
    // The next cleared-section routine skips its waits and the level-end interstitial.
    inline static bool NextTransitionImmediate = false;
    static const Engine::Bounds& CurrentSectionEnemiesBounds();

    LevelSection* FirstSection() const { return m_firstSection.Get(); }
    const std::vector<Engine::Ref<LevelSection>>& Sections() const { return m_sections; }
    // The counter of a kind (Enemy or Hostage); null when the level does not count that kind.
    const SectionProgressCounter* EnemyCounter() const;
    const SectionProgressCounter* HostageCounter() const;
    bool LevelStarted() const { return m_levelStarted; }
    bool LevelWon() const { return m_levelWon; }

    // Orders the sections: the start section, then along the chain of transitions (each section
    // once, a return to a walked one ends the chain), then the others in the given order.
    static std::vector<LevelSection*> SortSections(LevelSection* first,
                                                   const std::vector<LevelSection*>& sections);

    // Settings, for content built in code.
    void SetDelays(float finishDelay, float alternativeFinishDelay);
    Tavrin::MVVM::Runtime::ValueProvider<bool>& IsHostageInProgress() { return _isHostageInProgress; }
    Tavrin::MVVM::Runtime::Property<float>& LevelUIProgress() { return _levelUIProgress; }
    Tavrin::MVVM::Runtime::Property<std::int32_t>& LevelKills() { return _levelKills; }
    Tavrin::MVVM::Runtime::Property<std::int32_t>& WinInterType() { return _winInterType; }
    Tavrin::MVVM::Runtime::GameEventsInterface& GameEvents() { return _gameEvents; }

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

private:
    void OnUseHostageChanged(bool previous, bool use);
    void UpdateFinishBehaviour();
    void LevelStartEventOnInvoked();
    void SetupSelectionValues(LevelSection& section);
    void OnSectionActivated(LevelSection& section);
    void DamagableCharacterOnDeath(Characters::DamagableCharacter* character, const DamageResult& result);
    void HostageSaved(Characters::Hostage* hostage);
    void UpdateLevelProgress();
    void AddKill();
    void TrySelectionCleared();
    void OnSectionCleared();
    void CheckClearPending();
    Engine::Routine SectionClearedRoutine(Engine::Ref<LevelSection> section);
    Engine::Routine WaitForLevelEndInterstitial();
    void PlayerOnDied();
    void PlayerOnReviveRejected();
    Finish::FinishBehaviour* Finish() const;
    Integrations::NEW::AdsManager* Ads() const;

    /// Hostage level: hostages are counted and the only-hostages-left event is raised.
    Tavrin::MVVM::Runtime::ValueProvider<bool> _isHostageInProgress;
    /// Wait after a cleared section before its transition, and after the last section (unit: s).
    float _finishDelay = 2;
    /// The wait after the last section when a finish sequence ran (unit: s).
    float _alternativeFinishDelay = 1;
    /// Level progress 0..1 shown by the menus.
    Tavrin::MVVM::Runtime::Property<float> _levelUIProgress;
    /// Counted kills of this level.
    Tavrin::MVVM::Runtime::Property<std::int32_t> _levelKills;
    Tavrin::MVVM::Runtime::GameEventsInterface _gameEvents;
    Sdk::Haptics::HapticPreset _winHaptic = Sdk::Haptics::HapticPreset::LightImpact;
    Sdk::Haptics::HapticPreset _failHaptic = Sdk::Haptics::HapticPreset::LightImpact;
    Tavrin::Core::Runtime::Optional<Engine::Ref<Finish::FinishBehaviour>> _finishBehaviour;
    /// 0: the sections manager shows the level-end interstitial itself; otherwise another screen does.
    Tavrin::MVVM::Runtime::Property<std::int32_t> _winInterType;

    std::vector<Engine::Ref<LevelSection>> m_sections;
    Engine::Ref<LevelSection> m_firstSection;
    Engine::Ref<Characters::Player> m_player;
    Engine::Ref<Engine::Object> m_adsObject;
    Integrations::NEW::AdsManager* m_ads = nullptr;
    std::unique_ptr<SectionProgressCounter> m_enemyCounter;
    std::unique_ptr<SectionProgressCounter> m_hostageCounter;
    bool m_levelStarted = false;
    bool m_levelWon = false;
    bool m_onlyHostagesRaised = false;
    // The revive was rejected: a cleared section's routine waiting for a revive gives up.
    bool m_failed = false;
    // Early kills completed in the new selection; the clear test runs once its actors are on.
    bool m_clearCheckPending = false;
    // A kill of an actor whose section was not yet selected, kept until that section is.
    std::vector<Engine::Ref<Engine::Component>> m_completedEarly;
    Engine::ScopedConnections m_connections;
};

} // namespace Game::Scripts::Runtime::Level
