# The level-income popups and the earned-money counter of the end screens.
tv_area(NAME GameUIIncome DIR Game/Scripts/Runtime/UI/Income
  DEPS FrameworkPooling FrameworkTweening FrameworkMVVM Engine)
