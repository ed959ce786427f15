tv_area(NAME GameSceneHandles DIR Game/Scripts/Runtime/SceneHandles DEPS FrameworkSceneManagement)
