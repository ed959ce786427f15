tv_tests(NAME GameCharacterFeedbacksTests DIR Game/Scripts/Runtime/Characters/Feedbacks DEPS GameCharacterFeedbacks)
