#include "TestSupport.h"

using namespace Engine;

namespace {

struct Late : EngineSystem {
    int frames = 0;
    void OnFrameBegin() override { ++frames; }
};
// Makes more systems from inside a loop hook, as a service reached for the first time would.
struct Spawner : EngineSystem {
    void OnFrameBegin() override {
        for (int i = 0; i < 8; ++i) {
            Runtime::Current().System<Late>();
        }
    }
};
struct Filler0 : EngineSystem {};
struct Filler1 : EngineSystem {};

class SystemTest : public EngineTests::RuntimeTest {};

TEST_F(SystemTest, SystemsMadeDuringALoopHookAreSafeAndStepped) {
    runtime.System<Filler0>();
    runtime.System<Spawner>();
    runtime.System<Filler1>();
    runtime.Step(0.02f);
    runtime.Step(0.02f);
    EXPECT_GE(runtime.System<Late>().frames, 1);
}

} // namespace
