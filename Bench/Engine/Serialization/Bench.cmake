file(GLOB serialization_bench CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
tv_bench(NAME EngineSerializationBench SOURCES ${serialization_bench} DEPS EngineSerialization)
