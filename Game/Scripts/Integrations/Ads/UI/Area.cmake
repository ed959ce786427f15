# The scene components through which the interface meets the ads manager; the offers' decline button
# and skip panel they link sit in the game's interface folder.
tv_area(NAME GameIntegrationsAdsUI DIR Game/Scripts/Integrations/Ads/UI
  DEPS GameIntegrationsAds GameUI FrameworkTweening FrameworkAudio FrameworkCommon FrameworkCore FrameworkMVVM EngineUI)
