tv_area(NAME SdkGameAnalytics DIR Sdk/GameAnalyticsSdk DEPS Engine)
