# Particles that collide cast their steps against the physics world.
tv_area(NAME EngineRendering DIR Engine/Rendering DEPS Engine EngineCurves EnginePhysics)
