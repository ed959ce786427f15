# The weapon-opening bar of the win screen and the panel that offers the opened weapon.
tv_area(NAME GameUIItemsOpening DIR Game/Scripts/Runtime/UI/ItemsOpening
  DEPS GameItemsOpening GameUIShop GameIntegrationsAdsUI GameItems GameIntegrationsABTests FrameworkComponents FrameworkMVVM FrameworkCore
       Engine)
