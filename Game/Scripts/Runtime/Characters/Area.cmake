tv_area(NAME GameCharacters DIR Game/Scripts/Runtime/Characters
  DEPS GameDamage GameRope GameRuntime GameLevelActors FrameworkCommon FrameworkExtensions FrameworkMVVM
       FrameworkPooling FrameworkTweening FrameworkAudio EngineAnimation EnginePhysics EngineRendering SdkHaptics)
