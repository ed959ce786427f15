tv_tests(NAME GameModelsTests DIR Game/Data/Models DEPS GameModels)
