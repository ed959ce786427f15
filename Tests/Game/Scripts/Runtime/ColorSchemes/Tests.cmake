tv_tests(NAME GameColorSchemesTests DIR Game/Scripts/Runtime/ColorSchemes DEPS GameColorSchemes)
