tv_area(NAME GameBinding DIR Game/Scripts/Runtime/Binding DEPS FrameworkMVVM)
