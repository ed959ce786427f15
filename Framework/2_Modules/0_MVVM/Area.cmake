tv_area(NAME FrameworkMVVM DIR Framework/2_Modules/0_MVVM DEPS FrameworkCore Engine EngineCurves EngineRendering EngineUI)
