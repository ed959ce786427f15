# The shipped enemy template names the enemy role, so its area comes too; its hit and death effects
# bring theirs.
tv_tests(NAME GameCharacterFeedbacksTests DIR Game/Scripts/Runtime/Characters/Feedbacks DEPS GameCharacterFeedbacks GameEnemies GameEffects)
