tv_tests(NAME EngineRenderingTests DIR Engine/Rendering DEPS EngineRendering)
