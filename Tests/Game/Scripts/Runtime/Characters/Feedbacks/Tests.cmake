# The shipped enemy template names the enemy role and its combat, so their areas come too; its hit
# and death effects bring theirs.
tv_tests(NAME GameCharacterFeedbacksTests DIR Game/Scripts/Runtime/Characters/Feedbacks DEPS GameCharacterFeedbacks GameEnemies GameCharacterCombat GameEffects)
