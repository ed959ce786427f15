tv_area(NAME GameCharacters DIR Game/Scripts/Runtime/Characters
  DEPS GameDamage FrameworkCommon FrameworkMVVM EngineAnimation EnginePhysics)
