tv_area(NAME FrameworkExtensions DIR Framework/1_Common/ExtensionMethods DEPS EnginePhysics EngineUI)
