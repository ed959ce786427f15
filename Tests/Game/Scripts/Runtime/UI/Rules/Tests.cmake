tv_tests(NAME GameUIRulesTests DIR Game/Scripts/Runtime/UI/Rules DEPS GameUIRules)
