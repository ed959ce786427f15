tv_bench(NAME FrameworkPoolingBench SOURCES ${CMAKE_CURRENT_LIST_DIR}/PoolBench.cpp DEPS FrameworkPooling)
