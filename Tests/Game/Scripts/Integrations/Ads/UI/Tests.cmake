tv_tests(NAME GameIntegrationsAdsUITests DIR Game/Scripts/Integrations/Ads/UI DEPS GameIntegrationsAdsUI)
