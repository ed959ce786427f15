tv_area(NAME GameIntegrationsAds DIR Game/Scripts/Integrations/Ads DEPS GameIntegrationsCore SdkPublisher)
