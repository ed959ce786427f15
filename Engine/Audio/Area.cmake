tv_area(NAME EngineAudio DIR Engine/Audio DEPS Engine)
