# The level itself. What the characters and props below it need of the level stands in the nested
# areas (Events, Actors, Transitions/Paths), so that this one may build on the characters.
tv_area(NAME GameLevel DIR Game/Scripts/Runtime/Level DEPS GameLevelEvents GameLevelActors GameLevelPaths GamePlayer GameItems
  FrameworkTweening EngineRendering
  FrameworkComponents GameEnemies GameModels GameIntegrationsAds GameIntegrationsCore FrameworkSceneManagement
  GameRuntime SdkPublisher SdkHaptics GameExtendedWeapons)
