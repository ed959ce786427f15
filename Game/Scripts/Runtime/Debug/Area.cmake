# The game's debug panel tabs, development loggers and test rig: they reach into every part of the
# game, so they stand above all of it.
tv_area(NAME GameDebug DIR Game/Scripts/Runtime/Debug
  DEPS FrameworkDebug GameLevel GameEnemies GamePlayer GameItems GameProjectiles GameIntegrationsABTests
       GameIntegrationsCore GameModels FrameworkSceneManagement FrameworkSharedContents FrameworkMVVM
       EnginePhysics)
