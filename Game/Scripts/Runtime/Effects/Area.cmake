# Components that dress effects, the camera and the interface.
tv_area(NAME GameEffects DIR Game/Scripts/Runtime/Effects
  DEPS GamePlayer FrameworkTweening SdkPresentation EngineRendering)
