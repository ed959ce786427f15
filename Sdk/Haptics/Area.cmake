tv_area(NAME SdkHaptics DIR Sdk/Haptics DEPS Engine)
