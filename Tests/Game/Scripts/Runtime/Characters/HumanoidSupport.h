/*
 * Sets up a fixture whose constructor loads the animations and then the humanoid, keeping the
 * outcome in a flag that tests assert before they spawn and step characters.
 */
#pragma once

#include <gtest/gtest.h>

#include "Engine/Content/Prefab.h"
#include "Engine/Engine.h"

namespace CharacterTests {

// A runtime with the shipped humanoid's assets loaded (and nothing else of the content).
class HumanoidTest : public ::testing::Test {
protected:
    HumanoidTest() {
        loaded = runtime.Assets().LoadFile(TV_CONTENT_DIR "/Characters/HumanoidAnimations.json") &&
                 runtime.Assets().LoadFile(TV_CONTENT_DIR "/Characters/Humanoid.json");
    }
    // Returns null when the prefab is not found, so callers assert on the result before using it.
    Engine::SceneObject* SpawnHumanoid(Engine::Vector3 at = Engine::Vector3(0)) {
        auto* prefab = runtime.Assets().Find<Engine::Prefab>("humanoid");
        if (!prefab) {
            return nullptr;
        }
        Engine::SceneObject* o = runtime.Instantiate(*prefab);
        o->GetTransform().SetPosition(at);
        return o;
    }
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(dt);
        }
    }

    // Declared before the runtime, so it is built first and destroyed last, around the runtime's
    // whole life.
    Engine::LogCapture log;
    Engine::Runtime runtime;
    bool loaded = false;
};

} // namespace CharacterTests
