tv_area(NAME SdkScreenTransitions DIR Sdk/ScreenTransitions DEPS Engine)
