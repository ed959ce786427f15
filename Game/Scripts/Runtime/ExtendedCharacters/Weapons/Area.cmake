# Weapons of the extended enemies: the grenade and its thrower.
tv_area(NAME GameExtendedWeapons DIR Game/Scripts/Runtime/ExtendedCharacters/Weapons
  DEPS GamePlayer GameItems GameCharacters GameProjectiles GameAudio GameRope GameDamage GameRuntime
       FrameworkPooling FrameworkAudio EnginePhysics EngineRendering)
