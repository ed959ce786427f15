# Colour schemes: recolouring of the level's shared materials and fog for a level theme.
tv_area(NAME GameColorSchemes DIR Game/Scripts/Runtime/ColorSchemes DEPS Engine EngineRendering)
