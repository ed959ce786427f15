/*
 * Implements the recording test doubles and registers them with the engine's reflection under
 * "Tests." names. Their hooks write words to the shared journal and keep frame numbers, which
 * tests compare afterwards.
 */
#include "SceneFlowFixtures.h"

#include <fmt/format.h>

namespace SceneFlowTests {

void RecordingModule::Init() {
    Journal().push_back("init");
}
// Like the other hooks of this class, it does not call the manager version it overrides, so that
// work is skipped.
void RecordingModule::BeforeStartScenesLoad(const std::vector<std::string>& paths) {
    initialPaths = paths;
    beforeFrame = Engine::Runtime::Current().TimeData().frame;
    Journal().push_back("before");
}
void RecordingModule::AfterAllStartScenesLoaded() {
    // Leaving -1 is the signal RunUntilStarted polls for.
    afterFrame = Engine::Runtime::Current().TimeData().frame;
    Journal().push_back("after");
}
void RecordingModule::Destruct() {
    Journal().push_back("destruct");
}

ENGINE_REFLECT(RecordingModule) {
    type.Name("Tests.RecordingModule")
        .Module("Tests")
        .Base<Tavrin::SceneManagement::Runtime::WorldGraphManager>();
}
ENGINE_REFLECT(RecordingConstructor) {
    type.Name("Tests.RecordingConstructor")
        .Module("Tests")
        .Base<Tavrin::Scripts::Runtime::LinerPreloadingConstructor>();
}

} // namespace SceneFlowTests

namespace SceneFlowTests {

Engine::Routine HangingStep::Load() {
    loadFrame = Engine::Runtime::Current().TimeData().frame;
    Journal().push_back("load");
    // The condition stays false, so the routine cannot finish by itself and has to be given up
    // from outside.
    co_await Engine::Wait::Until([] { return false; });
}

ENGINE_REFLECT(HangingStep) {
    type.Name("Tests.HangingStep").Module("Tests").Base<Tavrin::SceneManagement::Runtime::PreloadingModule>();
}

} // namespace SceneFlowTests

namespace SceneFlowTests {

Engine::Routine ThreeFrameStep::Load() {
    // Reads the clock at each call, so the entry after the wait shows the later frame.
    const auto frame = [] { return Engine::Runtime::Current().TimeData().frame; };
    Journal().push_back(fmt::format("{0}:start@{1}", GetPurpose(), frame()));
    co_await Engine::Wait::Frames(3);
    Journal().push_back(fmt::format("{0}:end@{1}", GetPurpose(), frame()));
}

ENGINE_REFLECT(ThreeFrameStep) {
    type.Name("Tests.ThreeFrameStep")
        .Module("Tests")
        .Base<Tavrin::SceneManagement::Runtime::PreloadingModule>();
}

} // namespace SceneFlowTests
