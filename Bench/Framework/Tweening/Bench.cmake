file(GLOB tweening_bench CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
if(tweening_bench)
  tv_bench(NAME FrameworkTweeningBench SOURCES ${tweening_bench} DEPS FrameworkTweening)
endif()
