tv_area(NAME FrameworkCommonTools DIR Framework/1_Common/Tools DEPS FrameworkExtensions FrameworkCore EngineInput)
