tv_area(NAME FrameworkPooling DIR Framework/2_Modules/3_Pooling DEPS FrameworkCore EngineRendering)
