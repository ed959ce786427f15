# Keys and chests. The key drop point stands below the characters and the level props that ask it
# for a key.
tv_area(NAME GameChests DIR Game/Scripts/Runtime/Chests
  DEPS GameIntegrationsABTests FrameworkComponents FrameworkAudio FrameworkMVVM FrameworkCore EngineRendering)
