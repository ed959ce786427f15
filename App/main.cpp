// The game program: boots the engine from the content folder and runs it headless at a fixed frame
// step until a frame limit or until the content asks to quit.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "Engine/Engine.h"
#include "LevelCompleter.h"

namespace {
void Usage() {
    std::cerr << "usage: RopeHero [--content DIR] [--storage DIR] [--frames N] [--step SECONDS] "
                 "[--complete-levels N] [--quiet]\n";
}
} // namespace

int main(int argc, char** argv) {
    std::string content = "Content";
    long frames = 3000;
    float step = 1.0f / 60.0f;
    long completeLevels = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto next = [&]() -> const char* {
            if (i + 1 >= argc) {
                Usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--content") {
            content = next();
        } else if (arg == "--storage") {
            Engine::Platform::SetPersistentDataPath(next());
        } else if (arg == "--frames") {
            frames = std::strtol(next(), nullptr, 10);
        } else if (arg == "--step") {
            step = std::strtof(next(), nullptr);
        } else if (arg == "--complete-levels") {
            completeLevels = std::strtol(next(), nullptr, 10);
        } else if (arg == "--help") {
            Usage();
            return 0;
        } else {
            Usage();
            return 2;
        }
    }
    if (frames <= 0 || !(step > 0) || completeLevels < 0) {
        Usage();
        return 2;
    }

    Engine::RuntimeSettings settings;
    settings.contentRoot = content;
    Engine::Runtime runtime(settings);
    if (!runtime.Boot()) {
        Engine::Log::Error("Start-up failed");
        return 1;
    }
    LevelCompleter completer(completeLevels);
    long frame = 0;
    for (; frame < frames && !runtime.QuitRequested(); ++frame) {
        runtime.Step(step);
        completer.Step(runtime);
    }
    Engine::Log::Info(
        fmt::format("Stopped after {0} frames ({1:.2f} s of game time)", frame, Engine::Time::Now()));
    runtime.Shutdown();
    return 0;
}
