tv_bench(NAME GameIncomeBench SOURCES ${CMAKE_CURRENT_LIST_DIR}/IncomeBench.cpp DEPS GameIncomeProcessors)
