tv_bench(NAME GameCharactersBench SOURCES ${CMAKE_CURRENT_LIST_DIR}/RagdollBench.cpp DEPS GameCharacters
  LIBS nlohmann_json::nlohmann_json)
target_compile_definitions(GameCharactersBench PRIVATE TV_CONTENT_DIR="${CMAKE_SOURCE_DIR}/Content")
