# The shipped enemy template names the enemy role and its combat, so their areas come too (the
# combat's brings this one).
tv_tests(NAME GameCharacterFeedbacksTests DIR Game/Scripts/Runtime/Characters/Feedbacks DEPS GameEnemies GameCharacterCombat)
