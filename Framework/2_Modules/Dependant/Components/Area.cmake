tv_area(NAME FrameworkComponents DIR Framework/2_Modules/Dependant/Components
  DEPS FrameworkSharedContents FrameworkMVVM FrameworkExtensions FrameworkCore Engine EngineUI EngineInput EngineRendering
       EngineAnimation EnginePhysics EngineCurves)
