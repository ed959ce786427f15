# The shipped enemy template names the enemy role and its combat (which brings this area); its hit
# and death effects bring theirs.
tv_tests(NAME GameCharacterFeedbacksTests DIR Game/Scripts/Runtime/Characters/Feedbacks DEPS GameEnemies GameCharacterCombat GameEffects)
