tv_bench(NAME GameEnemiesBench SOURCES ${CMAKE_CURRENT_LIST_DIR}/LevelFrameBench.cpp
  DEPS GameEnemies GameCharacterCombat GameEffects LIBS nlohmann_json::nlohmann_json)
target_compile_definitions(GameEnemiesBench PRIVATE TV_CONTENT_DIR="${CMAKE_SOURCE_DIR}/Content")
