tv_tests(NAME FrameworkTweeningTests DIR Framework/2_Modules/1_Tweening DEPS FrameworkTweening)
