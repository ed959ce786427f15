tv_area(NAME GameProjectiles DIR Game/Scripts/Runtime/Projectiles DEPS EnginePhysics FrameworkCommonTools)
