tv_tests(NAME GameUIWidgetsTests DIR Game/Scripts/Runtime/UI/Widgets DEPS GameUIWidgets)
