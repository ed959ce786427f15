# Show and hide rules on model values and the rules tutorials follow; the menus and the tutorials
# build on them.
tv_area(NAME GameUIRules DIR Game/Scripts/Runtime/UI/Rules DEPS FrameworkMVVM FrameworkComponents EngineUI)
