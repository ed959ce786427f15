tv_area(NAME GameCharacters DIR Game/Scripts/Runtime/Characters
  DEPS GameDamage GameRope FrameworkCommon FrameworkExtensions FrameworkMVVM FrameworkPooling EngineAnimation
       EnginePhysics EngineRendering)
