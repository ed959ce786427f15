tv_bench(NAME GameRopeBench SOURCES ${CMAKE_CURRENT_LIST_DIR}/RopeBench.cpp DEPS GameRope)
target_compile_definitions(GameRopeBench PRIVATE TV_CONTENT_DIR="${CMAKE_SOURCE_DIR}/Content")
