# Runs the game program itself: its command line, exit status and what it prints; reads its input scripts
# and hashes save folders as it does at exit.
tv_tests(NAME GameProgramTests DIR App/Program DEPS EngineInput EnginePhysics)
if(TARGET GameProgramTests)
  add_dependencies(GameProgramTests RopeGame)
  target_compile_definitions(GameProgramTests PRIVATE TV_GAME_PROGRAM="$<TARGET_FILE:RopeGame>")
endif()
