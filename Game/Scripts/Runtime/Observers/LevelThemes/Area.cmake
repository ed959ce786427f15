# The observer that picks and applies the level theme after each level load.
tv_area(NAME GameObserversLevelThemes DIR Game/Scripts/Runtime/Observers/LevelThemes
  DEPS GameObservers GameLevelThemes GameColorSchemes GameIntegrationsABTests FrameworkSceneManagement
       FrameworkMVVM FrameworkCore EngineRendering)
