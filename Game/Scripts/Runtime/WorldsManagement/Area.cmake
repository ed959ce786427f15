# Level loads, reloads and next-level loads behind the transition screen.
tv_area(NAME GameWorldsManagement DIR Game/Scripts/Runtime/WorldsManagement
  DEPS GameUILoadingScreens GameModels FrameworkExtensions)
