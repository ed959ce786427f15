# The character modules that show what happens to a character (faces, effects, rope knots, the
# health bar), drop keys and turn it towards the player. They read the player, so they stand above it.
tv_area(NAME GameCharacterFeedbacks DIR Game/Scripts/Runtime/Characters/Feedbacks
  DEPS GamePlayer GameCharacters GameChests GameRope GameRuntime GameLevelActors FrameworkPooling FrameworkTweening
       FrameworkMVVM EngineUI EngineRendering)
