tv_tests(NAME GameUIIncomeTests DIR Game/Scripts/Runtime/UI/Income DEPS GameUIIncome)
