tv_area(NAME GameLevelEvents DIR Game/Scripts/Runtime/Level/Events DEPS FrameworkCore)
