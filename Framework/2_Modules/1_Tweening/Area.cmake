tv_area(NAME FrameworkTweening DIR Framework/2_Modules/1_Tweening DEPS FrameworkCore EngineCurves EngineRendering EngineUI EnginePhysics)
