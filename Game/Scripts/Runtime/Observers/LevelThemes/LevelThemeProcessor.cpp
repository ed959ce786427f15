/*
 * Each level load turns the level number and the parsed parameters into an index within a theme
 * group, applies that theme and publishes progress and icons through whichever properties are
 * bound. The parameters come from a bound text: enabling subscribes and parses once, and a later
 * change goes through the parse and then the whole load step again. The parse is skipped while
 * m_levelStarted is set, and a load clears that flag. Fog comes last, either at once or through a
 * wait kept in m_fogWait, which the next applied theme or OnDisable stops.
 */
#include "Game/Scripts/Runtime/Observers/LevelThemes/LevelThemeProcessor.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/0_Core/ExtensionMethods/Runtime/CoroutineExt.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneHandles/SceneHandle.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Game/Scripts/Runtime/ColorSchemes/ColorScheme.h"
#include "Game/Scripts/Runtime/LevelThemes/ThemeAnchorObject.h"

namespace Game::Scripts::Runtime::LevelThemes {

using Tavrin::MVVM::Runtime::NullableString;
using Tavrin::SceneManagement::Runtime::SceneHandle;
using Tavrin::SceneManagement::Runtime::WorldGraphManager;

void LevelThemeProcessor::Reflect(Engine::TypeBuilder<LevelThemeProcessor>& type) {
    type.Name("Game.Scripts.Runtime.LevelThemes.LevelThemeProcessor")
        .Module("Game.Scripts.Runtime")
        .Base<Game::Scripts::Runtime::GameObservers::GameObserver>()
        .Field("_levelNumber", &LevelThemeProcessor::_levelNumber)
        .Field("_rawParams", &LevelThemeProcessor::_rawParams)
        .Field("_setPointsCount", &LevelThemeProcessor::_setPointsCount)
        .Field("_progressValue", &LevelThemeProcessor::_progressValue)
        .Field("_currentThemeIcon", &LevelThemeProcessor::_currentThemeIcon)
        .Field("_nextThemeIcon", &LevelThemeProcessor::_nextThemeIcon)
        .Field("_levelThemes", &LevelThemeProcessor::_levelThemes);
}
ENGINE_REFLECT_MEMBER(LevelThemeProcessor);

LevelThemeProcessor::LevelThemeProcessor() {
    Params.Parse(DefaultParams);
}

int LevelThemeProcessor::ThemeIndex(int levelNumber, int changeAfter, int themesCount) {
    // Leaves before the modulo below, which would divide by zero.
    if (themesCount <= 0) {
        return -1;
    }
    // Toward zero, and never below the first step: level 0 (the first) would otherwise land on the
    // last theme, with a step of 1 even after truncation.
    const double steps =
        changeAfter == 0
            ? 0.0
            : std::trunc((static_cast<double>(levelNumber) - 1.0) / static_cast<double>(changeAfter));
    // With changeAfter 5 and 3 themes, level 5 gives trunc(0.8) = 0, level 6 gives 1 and level 16
    // gives 3, which wraps to theme 0. The subtraction is done in double, so it cannot overflow
    // even for the lowest int.
    const long long k = steps > 0 ? static_cast<long long>(steps) : 0;
    return static_cast<int>(((k % themesCount) + themesCount) % themesCount);
}

void LevelThemeProcessor::OnEnable() {
    // The flag pairs one Subscribe with one Unsubscribe, however often enabling repeats.
    if (_rawParams.HasReference() && !m_subscribed) {
        _rawParams.ValueChanged().Subscribe<&LevelThemeProcessor::OnRawParamsChanged>(this);
        m_subscribed = true;
    }
    UpdateThemeParams();
}

void LevelThemeProcessor::OnDisable() {
    if (m_subscribed && _rawParams.HasReference()) {
        _rawParams.ValueChanged().Unsubscribe<&LevelThemeProcessor::OnRawParamsChanged>(this);
    }
    m_subscribed = false;
    // The waiting callback captures this and a raw scheme pointer, so it must not stay pending
    // once the component is disabled.
    Tavrin::Core::Runtime::CoroutineExt::StopCoroutine(this, m_fogWait);
}

// A malformed text keeps the parameters as they were (the parse reports it).
void LevelThemeProcessor::UpdateThemeParams() {
    if (m_levelStarted || !_rawParams.HasReference()) {
        return;
    }
    (void)Params.TryParse(_rawParams.Value().value_or(std::string()));
    // Published after a failed parse too; it then repeats the step length already in force.
    if (_setPointsCount.HasReference()) {
        _setPointsCount.SetValue(Params.ChangeAfter());
    }
}

void LevelThemeProcessor::OnRawParamsChanged(const NullableString&, const NullableString&) {
    // The parse has to come first, because the load step reads the group and the step length from
    // Params.
    UpdateThemeParams();
    OnAfterLevelLoad();
}

const LevelThemeContainer* LevelThemeProcessor::FindContainer() const {
    if (_levelThemes.empty()) {
        return nullptr;
    }
    const std::string group = Params.Group();
    for (const LevelThemeContainer& container : _levelThemes) {
        // With duplicate group names the first in the list wins.
        if (container.Group == group) {
            return &container;
        }
    }
    // An unknown group falls back to the first one, so a null result means only that the list is
    // empty.
    return &_levelThemes.front();
}

void LevelThemeProcessor::OnAfterLevelLoad() {
    m_levelStarted = false;
    // Done ahead of the checks below, so it also happens on a load that ends up with no theme.
    ThemeAnchorObject::DisableAll();
    const LevelThemeContainer* container = FindContainer();
    const int count = container ? static_cast<int>(container->LevelThemes.size()) : 0;
    // Covers both a missing container and an empty one. Past this point container is not null and
    // ThemeIndex cannot return -1.
    if (count == 0) {
        m_applied = nullptr;
        Engine::Log::ErrorF("LevelThemeProcessor ({0}): {1}; no theme is applied", Owner().Name(),
                            container ? "the theme group \"" + container->Group + "\" has no themes"
                                      : std::string("no theme groups"));
        return;
    }
    // An unbound number counts as level 0, which gets the first theme for a positive step.
    const int level = _levelNumber.HasReference() ? _levelNumber.Value() : 0;
    const int index = ThemeIndex(level, Params.ChangeAfter(), count);
    const LevelTheme* theme = container->LevelThemes[static_cast<std::size_t>(index)];
    if (!theme) {
        m_applied = nullptr;
        Engine::Log::ErrorF(
            "LevelThemeProcessor ({0}): theme {1} of group \"{2}\" is not set; no theme is applied",
            Owner().Name(), index, container->Group);
        return;
    }
    theme->ApplyTheme();
    m_applied = theme;
    if (_progressValue.HasReference()) {
        // Counts levels from the first and is not reduced by the step length: level 8 publishes 7
        // even when themes change every 5 levels.
        _progressValue.SetValue(level - 1);
    }
    if (_currentThemeIcon.HasReference()) {
        _currentThemeIcon.SetValue(Engine::Ref<Engine::Sprite>(theme->Icon()));
    }
    if (_nextThemeIcon.HasReference()) {
        // Wraps like the index itself: with 3 themes, index 2 is followed by theme 0, and a group
        // of one theme shows its own icon as the next. An unset slot clears the icon instead of
        // failing the load.
        const LevelTheme* next = container->LevelThemes[static_cast<std::size_t>((index + 1) % count)];
        _nextThemeIcon.SetValue(Engine::Ref<Engine::Sprite>(next ? next->Icon() : nullptr));
    }
    ApplyFogOnceLoaded(*theme);
}

// The fog belongs to the scene that becomes active: the environment's when the level has one.
void LevelThemeProcessor::ApplyFogOnceLoaded(const LevelTheme& theme) {
    // Stopped before the null check, so fog still pending from an earlier theme cannot arrive on
    // top of a theme without a scheme.
    Tavrin::Core::Runtime::CoroutineExt::StopCoroutine(this, m_fogWait);
    const Game::Scripts::Runtime::ColorSchemes::ColorScheme* scheme = theme.ColorScheme();
    if (!scheme) {
        return;
    }
    // Captures nothing and asks the manager again on each call, so the answer follows the current
    // level handle and its environment.
    auto loaded = [] {
        SceneHandle* level = WorldGraphManager::Level().Handle();
        SceneHandle* environment = nullptr;
        if (level && level->TryGetEnvironment(environment) && environment) {
            return WorldGraphManager::Environment().Loaded();
        }
        return WorldGraphManager::Level().Loaded();
    };
    if (loaded()) {
        scheme->ApplySchemeFog();
        return;
    }
    m_fogWait = Tavrin::Core::Runtime::CoroutineExt::WaitUntil(this, loaded, [this, scheme] {
        // Cleared first, so a later StopCoroutine does not act on a wait that has already
        // finished.
        m_fogWait = {};
        scheme->ApplySchemeFog();
    });
}

} // namespace Game::Scripts::Runtime::LevelThemes
