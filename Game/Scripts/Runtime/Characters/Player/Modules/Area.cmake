# The player's character modules. The hands' gun holders share the player's folder but stand below
# the items, so the modules, which stand on the items, are an area of their own.
tv_area(NAME GamePlayer DIR Game/Scripts/Runtime/Characters/Player/Modules
  DEPS GameCharacters GameDamage GameItems GameGun GameRope GameAudio GameRuntime GameUI
       GameLevelActors GameLevelPaths GameLevelEvents FrameworkTweening FrameworkAudio SdkHaptics)
