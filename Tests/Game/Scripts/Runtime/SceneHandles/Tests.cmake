tv_tests(NAME GameSceneHandlesTests DIR Game/Scripts/Runtime/SceneHandles DEPS GameSceneHandles)
