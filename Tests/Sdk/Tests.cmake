tv_tests(NAME SdkTests DIR Sdk DEPS SdkPublisher SdkGameAnalytics)
