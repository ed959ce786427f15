# The character roles (enemy, boss, hostage) and the level objects of the A/B tests. They stand on the
# player (the revive kill, the hostage's run to the player) and so are an area above it; the level
# builds on them.
tv_area(NAME GameEnemies DIR Game/Scripts/Runtime/Characters/Enemies
  DEPS GamePlayer GameCharacters GameDamage GameRope GameRuntime GameUI GameLevelActors GameLevelEvents
       GameIntegrationsABTests GameModels FrameworkSceneManagement FrameworkTweening FrameworkAudio
       FrameworkMVVM EnginePhysics EngineRendering EngineAnimation)
