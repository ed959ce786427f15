# Moves the cameras up while a banner covers the bottom of the screen.
tv_area(NAME GameIntegrationsAdaptiveBanner DIR Game/Scripts/Integrations/AdaptiveBanner
  DEPS GameIntegrationsAds FrameworkComponents FrameworkCore SdkPublisher EngineRendering Engine)
