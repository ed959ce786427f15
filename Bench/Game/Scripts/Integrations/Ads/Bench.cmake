tv_bench(NAME GameAdsBench SOURCES ${CMAKE_CURRENT_LIST_DIR}/AdsBench.cpp DEPS GameIntegrationsAds)
