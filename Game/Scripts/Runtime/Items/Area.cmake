tv_area(NAME GameItems DIR Game/Scripts/Runtime/Items
        DEPS FrameworkSaving FrameworkTweening FrameworkCore EngineAnimation EngineRendering
             GameTransformAdapting GameCharactersPlayer GameCharacters GameDamage GameGun)
