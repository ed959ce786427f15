tv_bench(NAME GameUIBench SOURCES ${CMAKE_CURRENT_LIST_DIR}/HideRulesBench.cpp DEPS GameUIRules)
