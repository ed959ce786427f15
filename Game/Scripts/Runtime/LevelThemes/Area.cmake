# Level themes: what dresses a level (templates under its anchors, a colour scheme).
tv_area(NAME GameLevelThemes DIR Game/Scripts/Runtime/LevelThemes DEPS GameColorSchemes Engine EngineRendering)
