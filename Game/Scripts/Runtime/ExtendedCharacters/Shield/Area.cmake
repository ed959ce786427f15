# The shield enemy: while its shield is up only the shield can be hit or roped.
tv_area(NAME GameShield DIR Game/Scripts/Runtime/ExtendedCharacters/Shield
  DEPS GameEquipment GameCharacters GameLevelActors EnginePhysics EngineAnimation)
