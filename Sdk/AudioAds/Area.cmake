tv_area(NAME SdkAudioAds DIR Sdk/AudioAds DEPS Engine)
