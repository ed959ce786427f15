# Worn and detachable equipment of the special enemies.
tv_area(NAME GameEquipment DIR Game/Scripts/Runtime/ExtendedCharacters/Equipment
  DEPS GameCharacters GameRope GameRuntime FrameworkMVVM FrameworkAudio EnginePhysics EngineRendering)
