tv_tests(NAME GameLevelThemesTests DIR Game/Scripts/Runtime/Observers/LevelThemes DEPS GameObserversLevelThemes)
