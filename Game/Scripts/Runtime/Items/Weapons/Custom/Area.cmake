tv_area(NAME GameWeaponsCustom DIR Game/Scripts/Runtime/Items/Weapons/Custom DEPS GameRope EngineRendering)
