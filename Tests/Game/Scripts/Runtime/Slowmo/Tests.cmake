tv_tests(NAME GameSlowmoTests DIR Game/Scripts/Runtime/Slowmo DEPS GameSlowmo)
