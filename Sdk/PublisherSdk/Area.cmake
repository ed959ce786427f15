tv_area(NAME SdkPublisher DIR Sdk/PublisherSdk DEPS Engine)
