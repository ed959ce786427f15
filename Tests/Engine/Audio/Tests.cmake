tv_tests(NAME EngineAudioTests DIR Engine/Audio DEPS EngineAudio)
