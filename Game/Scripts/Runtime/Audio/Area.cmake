tv_area(NAME GameAudio DIR Game/Scripts/Runtime/Audio DEPS FrameworkAudio FrameworkMVVM FrameworkCore EngineAudio)
