tv_area(NAME GameIntegrationsAds DIR Game/Scripts/Integrations/Ads
  DEPS GameIntegrationsCore GameIntegrationsABTests GameSlowmo SdkPublisher FrameworkSceneManagement
       FrameworkComponents FrameworkCore FrameworkMVVM)
