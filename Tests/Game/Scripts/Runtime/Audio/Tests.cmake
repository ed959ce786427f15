tv_tests(NAME GameAudioTests DIR Game/Scripts/Runtime/Audio DEPS GameAudio)
