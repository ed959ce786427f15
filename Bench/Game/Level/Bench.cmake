# Frame times of the shipped levels booted as the game program boots them: every area linked, so
# that every type and start-up registration the content needs is there. Only the areas no other area
# links: the rest arrive through them, and an archive twice in one whole-archive group would define
# everything twice.
get_property(tv_level_bench_areas GLOBAL PROPERTY TV_AREAS)
get_property(tv_level_bench_linked GLOBAL PROPERTY TV_AREA_DEPS)
if(tv_level_bench_linked)
  list(REMOVE_ITEM tv_level_bench_areas ${tv_level_bench_linked})
endif()
tv_bench(NAME GameLevelBench SOURCES ${CMAKE_CURRENT_LIST_DIR}/LevelPlayBench.cpp DEPS ${tv_level_bench_areas})
target_include_directories(GameLevelBench PRIVATE ${CMAKE_SOURCE_DIR}/Tests ${CMAKE_SOURCE_DIR}/App)
target_compile_definitions(GameLevelBench PRIVATE TV_CONTENT_DIR="${CMAKE_SOURCE_DIR}/Content")
