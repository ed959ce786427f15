# The definitions of the character combat module declared beside the characters: it spawns weapons
# and follows the follower's target, both of which stand above the characters.
tv_area(NAME GameCharacterCombat DIR Game/Scripts/Runtime/Characters/Combat
  DEPS GameCharacterFeedbacks GameItems GameCharacters GameDamage EngineAnimation FrameworkPooling)
