find_package(Boost REQUIRED)
tv_bench(NAME FrameworkBench SOURCES ${CMAKE_CURRENT_LIST_DIR}/EventBench.cpp ${CMAKE_CURRENT_LIST_DIR}/ServiceLocatorBench.cpp
  DEPS FrameworkCommon LIBS Boost::headers)
if(TV_SANITIZE)
  # GCC's sanitizer builds report a false maybe-uninitialized inside the boost signal compared against.
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/EventBench.cpp PROPERTIES COMPILE_OPTIONS -Wno-maybe-uninitialized)
endif()
