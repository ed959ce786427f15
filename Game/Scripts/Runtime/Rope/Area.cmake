tv_area(NAME GameRope DIR Game/Scripts/Runtime/Rope
  DEPS FrameworkPooling FrameworkCore Engine EnginePhysics EngineRendering EngineCurves SdkLattice)
