# The fail screen and its revive offer: they call the player and the enemies of the active section.
tv_area(NAME GameUIFailMenu DIR Game/Scripts/Runtime/UI/FailMenu
  DEPS GameEnemies GamePlayer GameLevel GameIntegrationsAdsUI FrameworkComponents EngineUI)
