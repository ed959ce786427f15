tv_bench(NAME EnginePhysicsBench SOURCES ${CMAKE_CURRENT_LIST_DIR}/PhysicsBench.cpp DEPS EnginePhysics)
