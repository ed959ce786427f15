tv_tests(NAME GameTutorialsTests DIR Game/Scripts/Runtime/Tutorials DEPS GameTutorials)
