tv_area(NAME GameCharactersPlayer DIR Game/Scripts/Runtime/Characters/Player DEPS Engine EngineAnimation)
