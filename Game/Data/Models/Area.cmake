tv_area(NAME GameModels DIR Game/Data/Models DEPS FrameworkMVVM FrameworkSceneManagement)
