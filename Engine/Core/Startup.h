#pragma once

#include <functional>
#include <string>

namespace Engine {

enum class StartupPhase {
    AfterCodeLoaded,  // before any content is read
    BeforeFirstScene, // content is loaded, no scene yet
    AfterFirstScene,  // the first scene's objects were created and enabled, not yet started
};

// Hooks registered by the libraries, run by the boot in registration order within a phase.
class Startup {
public:
    static void Register(StartupPhase phase, std::string name, std::function<void()> hook);
    static void Run(StartupPhase phase);
    static std::vector<std::string> Names(StartupPhase phase);
};

#define ENGINE_STARTUP_CONCAT_INNER(a, b) a##b
#define ENGINE_STARTUP_CONCAT(a, b) ENGINE_STARTUP_CONCAT_INNER(a, b)
// ENGINE_STARTUP(BeforeFirstScene, "tween engines") { ...body... }
#define ENGINE_STARTUP(phase, name)                                                                          \
    static void ENGINE_STARTUP_CONCAT(engineStartup_, __LINE__)();                                           \
    [[maybe_unused]] static const bool ENGINE_STARTUP_CONCAT(engineStartupRegistered_, __LINE__) =           \
        (::Engine::Startup::Register(::Engine::StartupPhase::phase, name,                                    \
                                     &ENGINE_STARTUP_CONCAT(engineStartup_, __LINE__)),                      \
         true);                                                                                              \
    static void ENGINE_STARTUP_CONCAT(engineStartup_, __LINE__)()

} // namespace Engine
