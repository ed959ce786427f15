# The scripts' root folder: helpers every game area may use. Sub-folders with an Area.cmake of
# their own are areas apart.
tv_area(NAME GameRuntime DIR Game/Scripts/Runtime DEPS GameRope SdkHaptics FrameworkExtensions)
