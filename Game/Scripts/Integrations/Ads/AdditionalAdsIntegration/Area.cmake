# The integrations that ride on the ads manager: app-open ads and audio ads.
tv_area(NAME GameIntegrationsAdsAdditional DIR Game/Scripts/Integrations/Ads/AdditionalAdsIntegration
  DEPS GameIntegrationsAds GameIntegrationsAdaptiveBanner FrameworkSaving FrameworkSceneManagement FrameworkMVVM
       FrameworkCore SdkPublisher SdkAudioAds EngineUI Engine)
