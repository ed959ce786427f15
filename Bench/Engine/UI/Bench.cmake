tv_bench(NAME EngineUIBench SOURCES ${CMAKE_CURRENT_LIST_DIR}/UIBench.cpp DEPS EngineUI)
