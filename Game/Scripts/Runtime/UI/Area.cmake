# The aim panel and crosshair sit below the player, whose weapon controller and camera listen to them;
# the menus that join this folder stand on the player and so go into nested areas of their own.
tv_area(NAME GameUI DIR Game/Scripts/Runtime/UI DEPS FrameworkMVVM FrameworkTweening FrameworkComponents GameModels GameSlowmo EngineUI)
