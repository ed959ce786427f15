# The level income: the chain of processors every hit goes through, and the pay at completion. It
# reads kills of every kind (grenades, drones, equipment, hostages), so it stands above the level.
tv_area(NAME GameIncomeProcessors DIR Game/Scripts/Runtime/Observers/IncomeProcessors
  DEPS GameObservers GameUIIncome GameCharacters GameEnemies GameEquipment GameExtendedWeapons GameLevel
       GameDamage FrameworkMVVM FrameworkExtensions)
