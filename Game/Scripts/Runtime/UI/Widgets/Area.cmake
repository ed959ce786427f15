# The shared widgets of the menus: badges, haptics, toggles and invokers on model values, pointer
# forwarding, world-point following, aspect-ratio scaling and menus chosen by world graph.
tv_area(NAME GameUIWidgets DIR Game/Scripts/Runtime/UI/Widgets
  DEPS FrameworkMVVM FrameworkTweening FrameworkComponents FrameworkAudio FrameworkCommon FrameworkSceneManagement
       GameRuntime SdkHaptics SdkPresentation SdkLocalization EngineUI EngineRendering)
