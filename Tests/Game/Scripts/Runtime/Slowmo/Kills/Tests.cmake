tv_tests(NAME GameSlowmoKillsTests DIR Game/Scripts/Runtime/Slowmo/Kills DEPS GameSlowmoKills)
