#pragma once

#include <vector>

#include "Engine/Core/Routine.h"
#include "Engine/Rendering/Texture.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"
#include "Game/Scripts/Integrations/ABTests/LevelThemeParams.h"
#include "Game/Scripts/Runtime/LevelThemes/LevelTheme.h"
#include "Game/Scripts/Runtime/Observers/GameObserver.h"

namespace Game::Scripts::Runtime::LevelThemes {

// Picks the theme of each loaded level from its number and the remote theme parameters, dresses the
// level with it and tells the menus the theme progress and the current and next icons.
class LevelThemeProcessor : public Game::Scripts::Runtime::GameObservers::GameObserver {
public:
    // Until a remote text parses: a new theme every 5 levels from the first group.
    static constexpr const char* DefaultParams = "5,default";

    LevelThemeProcessor();

    Game::Scripts::Integrations::NEW::LevelThemeParams Params;

    // The theme index for a level: every changeAfter levels the next theme (0: always the first),
    // wrapping after the last; the quotient is truncated toward zero and levels before the first step
    // (level 0, the first) get the first theme. -1 when there are no themes.
    static int ThemeIndex(int levelNumber, int changeAfter, int themesCount);

    std::vector<LevelThemeContainer>& LevelThemes() { return _levelThemes; }
    // The theme the last load applied, or none.
    const LevelTheme* AppliedTheme() const { return m_applied; }
    bool LevelStarted() const { return m_levelStarted; }

    // Bindings, for content built in code.
    Tavrin::MVVM::Runtime::Property<int>& LevelNumber() { return _levelNumber; }
    Tavrin::MVVM::Runtime::Property<Tavrin::MVVM::Runtime::NullableString>& RawParams() { return _rawParams; }
    Tavrin::MVVM::Runtime::Property<int>& SetPointsCount() { return _setPointsCount; }
    Tavrin::MVVM::Runtime::Property<int>& ProgressValue() { return _progressValue; }
    Tavrin::MVVM::Runtime::Property<Engine::Ref<Engine::Sprite>>& CurrentThemeIcon() {
        return _currentThemeIcon;
    }
    Tavrin::MVVM::Runtime::Property<Engine::Ref<Engine::Sprite>>& NextThemeIcon() { return _nextThemeIcon; }

    void OnAfterLevelLoad() override;
    void OnLevelStarted() override { m_levelStarted = true; }

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(Engine::TypeBuilder<LevelThemeProcessor>& type);

protected:
    void Init() override {}

private:
    void UpdateThemeParams();
    void OnRawParamsChanged(const Tavrin::MVVM::Runtime::NullableString&,
                            const Tavrin::MVVM::Runtime::NullableString&);
    const LevelThemeContainer* FindContainer() const;
    void ApplyFogOnceLoaded(const LevelTheme& theme);

    Tavrin::MVVM::Runtime::Property<int> _levelNumber;
    Tavrin::MVVM::Runtime::Property<Tavrin::MVVM::Runtime::NullableString> _rawParams;
    Tavrin::MVVM::Runtime::Property<int> _setPointsCount;
    Tavrin::MVVM::Runtime::Property<int> _progressValue;
    Tavrin::MVVM::Runtime::Property<Engine::Ref<Engine::Sprite>> _currentThemeIcon;
    Tavrin::MVVM::Runtime::Property<Engine::Ref<Engine::Sprite>> _nextThemeIcon;
    std::vector<LevelThemeContainer> _levelThemes;

    bool m_levelStarted = false;
    bool m_subscribed = false;
    const LevelTheme* m_applied = nullptr;
    Engine::RoutineHandle m_fogWait;
};

} // namespace Game::Scripts::Runtime::LevelThemes
