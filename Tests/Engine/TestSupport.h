#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"

namespace EngineTests {

// A runtime per test with the stderr log silenced and captured.
class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() : runtime(Settings()) {}
    static Engine::RuntimeSettings Settings() {
        Engine::RuntimeSettings s;
        s.contentRoot = TV_TEST_DATA_DIR "/Engine";
        return s;
    }
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(dt);
        }
    }
    Engine::LogCapture log;
    Engine::Runtime runtime;
};

// The values that draws() returns follow the seed of Engine::Random: the same seed again gives the
// same values, another seed others.
template <typename Draws>
void ExpectDrawsFollowTheSeed(Draws draws) {
    Engine::Random::InitState(7);
    const auto seven = draws();
    Engine::Random::InitState(7);
    EXPECT_EQ(draws(), seven) << "the same seed";
    Engine::Random::InitState(8);
    EXPECT_NE(draws(), seven) << "another seed";
}

// Records lifecycle calls into a shared journal.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

} // namespace EngineTests
