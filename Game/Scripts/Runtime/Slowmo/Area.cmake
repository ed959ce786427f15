# The one owner of the engine's time scale: slow-motion curves and the time locks.
tv_area(NAME GameSlowmo DIR Game/Scripts/Runtime/Slowmo DEPS FrameworkTweening EngineCurves)
