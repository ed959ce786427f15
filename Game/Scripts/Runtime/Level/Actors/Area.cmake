tv_area(NAME GameLevelActors DIR Game/Scripts/Runtime/Level/Actors
  DEPS GameRope FrameworkMVVM FrameworkAudio FrameworkCore EnginePhysics)
