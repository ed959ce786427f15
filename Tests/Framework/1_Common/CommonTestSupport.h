/*
 * Gives the framework tests a base fixture that owns one runtime and one log capture, plus a path
 * helper for test content.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"

namespace CommonTests {

inline std::string DataDir(const std::string& sub = {}) {
    return std::string(TV_TEST_DATA_DIR "/Framework/1_Common") + (sub.empty() ? "" : "/" + sub);
}

// A runtime per test with the log captured.
class RuntimeTest : public ::testing::Test {
protected:
    explicit RuntimeTest(const std::string& content = DataDir()) : runtime(Settings(content)) {}
    static Engine::RuntimeSettings Settings(const std::string& content) {
        Engine::RuntimeSettings s;
        s.contentRoot = content;
        return s;
    }
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(dt);
        }
    }
    // Declared before the runtime, so capture starts before the runtime is built and ends after it
    // is destroyed.
    Engine::LogCapture log;
    Engine::Runtime runtime;
};

// One list for the whole process; a caller that needs it empty must clear it.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

} // namespace CommonTests
