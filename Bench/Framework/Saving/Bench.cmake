tv_bench(NAME FrameworkSavingBench SOURCES ${CMAKE_CURRENT_LIST_DIR}/SavingBench.cpp DEPS FrameworkSaving)
