find_package(Boost REQUIRED)
tv_bench(NAME FrameworkBench SOURCES ${CMAKE_CURRENT_LIST_DIR}/EventBench.cpp ${CMAKE_CURRENT_LIST_DIR}/ServiceLocatorBench.cpp
  DEPS FrameworkCommon LIBS Boost::headers)
