tv_area(NAME GameLevelActors DIR Game/Scripts/Runtime/Level/Actors
  DEPS GameRope GameChests FrameworkMVVM FrameworkAudio FrameworkCore EnginePhysics)
