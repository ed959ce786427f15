tv_area(NAME FrameworkDebug DIR Framework/2_Modules/4_Debug DEPS FrameworkCommon FrameworkCore EngineUIDocument EngineInput)
