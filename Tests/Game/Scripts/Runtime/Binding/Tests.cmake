tv_tests(NAME GameBindingTests DIR Game/Scripts/Runtime/Binding DEPS GameBinding)
