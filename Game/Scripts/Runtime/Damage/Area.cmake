tv_area(NAME GameDamage DIR Game/Scripts/Runtime/Damage DEPS Engine FrameworkCore)
