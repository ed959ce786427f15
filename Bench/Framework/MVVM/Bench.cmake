tv_bench(NAME FrameworkMVVMBench SOURCES ${CMAKE_CURRENT_LIST_DIR}/MVVMBench.cpp DEPS FrameworkMVVM)
