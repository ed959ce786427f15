# The preloading step's area stands on the integrators', so it brings them.
tv_tests(NAME GameIntegrationsAdsAdditionalTests DIR Game/Scripts/Integrations/Ads/AdditionalAdsIntegration
  DEPS GamePreloading)
