# The screens that cover level loads: they listen to the scene flow and play tweens.
tv_area(NAME GameUILoadingScreens DIR Game/Scripts/Runtime/UI/LoadingScreens
  DEPS FrameworkTweening FrameworkSceneManagement SdkScreenTransitions EngineUI GameIntegrationsAds)
