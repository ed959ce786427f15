file(GLOB engine_bench CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
if(engine_bench)
  tv_bench(NAME EngineBench SOURCES ${engine_bench} DEPS Engine)
endif()
