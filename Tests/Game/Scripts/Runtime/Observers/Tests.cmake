tv_tests(NAME GameObserversTests DIR Game/Scripts/Runtime/Observers DEPS GameObservers)
