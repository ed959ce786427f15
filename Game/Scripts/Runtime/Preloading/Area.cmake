# The game's own start-up preloading steps.
tv_area(NAME GamePreloading DIR Game/Scripts/Runtime/Preloading
  DEPS GameIntegrationsAdsAdditional FrameworkSceneManagement FrameworkMVVM Engine)
