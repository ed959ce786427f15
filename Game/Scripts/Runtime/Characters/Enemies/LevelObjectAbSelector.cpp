/*
 * Shows or hides one scene object according to a parsed parameter text and the number of completed
 * levels. OnEnable subscribes and applies the current state, and a changed text runs UpdateState
 * again. When the level starts, the parameter subscription is dropped, so later texts no longer
 * alter what is on screen. Two flags record which subscriptions exist, so that teardown undoes
 * only what was set up.
 */
#include "Game/Scripts/Runtime/Characters/Enemies/LevelObjectAbSelector.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"

namespace Game::Scripts::Runtime::Characters {

using Tavrin::SceneManagement::Runtime::WorldGraphManager;

LevelObjectAbSelector::LevelObjectAbSelector() {
    // Gives m_params usable values before the first UpdateState, and keeps them if no property is
    // referenced.
    m_params.Parse(kDefaultParams);
}

void LevelObjectAbSelector::Reflect(Engine::TypeBuilder<LevelObjectAbSelector>& type) {
    type.Name("Game.Scripts.Runtime.Characters.LevelObjectAbSelector")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_gameEvents", &LevelObjectAbSelector::_gameEvents)
        .Field("_rawParams", &LevelObjectAbSelector::_rawParams)
        .Field("_isSpecialGroup", &LevelObjectAbSelector::_isSpecialGroup)
        .Field("_visualPoint", &LevelObjectAbSelector::_visualPoint);
}
ENGINE_REFLECT_MEMBER(LevelObjectAbSelector);

void LevelObjectAbSelector::OnEnable() {
    // Without a model there is no level start event to subscribe to, and the flag stays false for
    // OnDisable.
    if (_gameEvents.Model()) {
        _gameEvents.LevelStarted().Invoked().Subscribe<&LevelObjectAbSelector::OnLevelStarted>(this);
        m_listensToLevelStart = true;
    }
    if (_rawParams.HasReference()) {
        _rawParams.VoidValueChanged().Subscribe<&LevelObjectAbSelector::OnRawParamsChanged>(this);
        m_listensToParams = true;
    } else {
        Engine::Log::ErrorF("LevelObjectAbSelector ({0}): no parameters property", Owner().Name());
    }
    // Runs even without a parameter property, in which case the values already held decide the
    // visibility.
    UpdateState();
}

void LevelObjectAbSelector::OnDisable() {
    if (m_listensToLevelStart) {
        // Cleared before the attempt, so the flag is down even when the model is gone and the call
        // throws.
        m_listensToLevelStart = false;
        try {
            _gameEvents.LevelStarted().Invoked().Unsubscribe<&LevelObjectAbSelector::OnLevelStarted>(this);
        } catch (const Engine::NullReferenceError&) {
            // The model went first and took our subscription with it.
        }
    }
    StopListeningToParams();
}

void LevelObjectAbSelector::OnLevelStarted() {
    // The visual keeps its present state; only the link to further changes is cut.
    StopListeningToParams();
}

void LevelObjectAbSelector::OnRawParamsChanged() {
    UpdateState();
}

void LevelObjectAbSelector::StopListeningToParams() {
    // Reached from both level start and OnDisable, so the second call must do nothing.
    if (!m_listensToParams) {
        return;
    }
    m_listensToParams = false;
    if (_rawParams.HasReference()) {
        _rawParams.VoidValueChanged().Unsubscribe<&LevelObjectAbSelector::OnRawParamsChanged>(this);
    }
}

void LevelObjectAbSelector::UpdateState() {
    if (_rawParams.HasReference()) {
        const std::string raw = _rawParams.Value().value_or(std::string());
        // Skips a text known to be bad. If A fails, reading A again does nothing; once a good B is
        // parsed the flag clears, and a later A is tried and reported anew.
        if (!(m_hasRejectedRaw && raw == m_rejectedRaw)) {
            // A malformed text keeps the values the set had and logs its one error line.
            if (m_params.TryParse(raw)) {
                m_hasRejectedRaw = false;
            } else {
                m_rejectedRaw = raw;
                m_hasRejectedRaw = true;
            }
        }
    }
    Engine::SceneObject* visual = _visualPoint.Get();
    if (!visual) {
        return;
    }
    // These two cases hide the object whatever the progress: a start level below 0, such as -1, or
    // a special group that the parameters switch off.
    if (m_params.StartLevel() < 0 || (_isSpecialGroup && m_params.IsDisableSpecialGroup())) {
        visual->SetActive(false);
        return;
    }
    const WorldGraphManager* manager = WorldGraphManager::CurrentManager();
    // With no manager, progress counts as 0 completed levels.
    const int completed = manager ? manager->Data().CompletedLevelsCount.Value() : 0;
    visual->SetActive(m_params.ValidateByLevel(completed));
}

} // namespace Game::Scripts::Runtime::Characters
