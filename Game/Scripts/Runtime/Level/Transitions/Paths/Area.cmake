tv_area(NAME GameLevelPaths DIR Game/Scripts/Runtime/Level/Transitions/Paths DEPS FrameworkCore EngineCurves)
