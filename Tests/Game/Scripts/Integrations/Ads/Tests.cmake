tv_tests(NAME GameIntegrationsAdsTests DIR Game/Scripts/Integrations/Ads DEPS GameIntegrationsAds)
