# The rope gun stands below the items (hands and weapon components hold a gun), so it is an area of
# its own inside the weapons folder.
tv_area(NAME GameGun DIR Game/Scripts/Runtime/Items/Weapons/Gun
  DEPS GameRope FrameworkTweening FrameworkAudio FrameworkPooling FrameworkMVVM FrameworkCore
       EngineUI EngineRendering EnginePhysics)
