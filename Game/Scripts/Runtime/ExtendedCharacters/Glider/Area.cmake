# The glider enemy: a rider on a swinging glider who throws grenades until a rope knocks it off.
tv_area(NAME GameGlider DIR Game/Scripts/Runtime/ExtendedCharacters/Glider
  DEPS GameCharacterCombat GameExtendedWeapons GamePlayer GameItems GameCharacters GameRope GameRuntime
       GameLevelActors FrameworkMVVM FrameworkAudio EngineCurves EnginePhysics)
