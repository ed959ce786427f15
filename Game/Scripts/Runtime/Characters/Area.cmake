tv_area(NAME GameCharacters DIR Game/Scripts/Runtime/Characters
  DEPS GameDamage FrameworkCommon FrameworkExtensions FrameworkMVVM FrameworkPooling EngineAnimation EnginePhysics
       EngineRendering)
