tv_area(NAME GameObservers DIR Game/Scripts/Runtime/Observers DEPS GameModels GameLevelEvents)
