tv_area(NAME EnginePhysics DIR Engine/Physics DEPS Engine LIBS BulletDynamics BulletCollision LinearMath)
# Bullet's own headers are not held to our warning level.
target_include_directories(EnginePhysics SYSTEM PUBLIC ${BULLET_ROOT_DIR}/${BULLET_INCLUDE_DIRS})
