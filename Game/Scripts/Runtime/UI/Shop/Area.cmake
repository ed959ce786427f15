# The shop's item cell, which the opened-weapon panel shows too.
tv_area(NAME GameUIShop DIR Game/Scripts/Runtime/UI/Shop DEPS GameItems FrameworkPooling FrameworkCore Engine EngineRendering)
