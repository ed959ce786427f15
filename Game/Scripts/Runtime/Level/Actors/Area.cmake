tv_area(NAME GameLevelActors DIR Game/Scripts/Runtime/Level/Actors DEPS FrameworkCore)
