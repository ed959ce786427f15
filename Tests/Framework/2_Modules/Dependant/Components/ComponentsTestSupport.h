#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/UI/Canvas.h"

namespace ComponentsTests {

// A runtime per test with the log captured and the platform's facts at their defaults.
class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() : runtime(Settings()) { Engine::Platform::Reset(); }
    ~RuntimeTest() override { Engine::Platform::Reset(); }
    static Engine::RuntimeSettings Settings() {
        Engine::RuntimeSettings s;
        s.contentRoot = TV_TEST_DATA_DIR;
        return s;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(1.0f / 60.0f);
        }
    }
    Engine::InputSystem& Input() { return runtime.System<Engine::InputSystem>(); }

    Engine::LogCapture log;
    Engine::Runtime runtime;
};

} // namespace ComponentsTests
