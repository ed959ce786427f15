# Keys and chests. The key drop point stands below the characters and the level props that ask it
# for a key; the keys observer and labels stand on the observers and the player data.
tv_area(NAME GameChests DIR Game/Scripts/Runtime/Chests
  DEPS GameIntegrationsABTests GameIntegrationsAdsUI GameObservers GameModels FrameworkComponents FrameworkAudio FrameworkMVVM FrameworkCore
       FrameworkExtensions EngineRendering)
