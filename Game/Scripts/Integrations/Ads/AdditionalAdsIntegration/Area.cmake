# The integrations that ride on the ads manager: app-open ads and audio ads.
tv_area(NAME GameIntegrationsAdsAdditional DIR Game/Scripts/Integrations/Ads/AdditionalAdsIntegration
  DEPS GameIntegrationsAds FrameworkSaving FrameworkSceneManagement FrameworkMVVM FrameworkCore SdkPublisher Engine)
