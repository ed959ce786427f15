# First-time tutorials: staged hints that stop game time until a shot, aim markers, world-space
# hints of the props and button tutorials over the dim layer.
tv_area(NAME GameTutorials DIR Game/Scripts/Runtime/Tutorials
  DEPS GameUIRules GameUIWidgets GamePlayer GameLevel GameCharacters GameEnemies GameSlowmo GameModels
       FrameworkSaving FrameworkSceneManagement FrameworkComponents FrameworkTweening SdkLocalization EngineUI)
