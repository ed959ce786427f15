# The weapon-opening progress: its record, its save and the observer that moves it after each win.
tv_area(NAME GameItemsOpening DIR Game/Scripts/Runtime/Observers/ItemsOpening
  DEPS GameObservers GameItems GameIntegrationsABTests FrameworkSaving FrameworkMVVM)
