tv_tests(NAME GameEquipmentTests DIR Game/Scripts/Runtime/ExtendedCharacters/Equipment DEPS GameEquipment GameEnemies)
