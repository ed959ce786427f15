#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Engine.h"

namespace AudioTests {

// A runtime without content per test, with the log captured and a mixer of two groups.
class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() {
        mixer = runtime.Assets().Create<Engine::AudioMixer>("Mixer");
        music = mixer->AddGroup("Music");
        sfx = mixer->AddGroup("SFX");
        clip = Engine::AudioClip::Create("click", 0.5f);
    }
    // Frames of 1/8 s, exact in binary so clip ends fall on frame boundaries.
    void Frames(int n, float dt = 0.125f) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(dt);
        }
    }
    Engine::AudioSystem& Audio() { return runtime.System<Engine::AudioSystem>(); }
    Engine::SceneObject* FindRoot(const std::string& name) {
        for (auto* root : runtime.AllRoots()) {
            if (root->Name() == name) {
                return root;
            }
        }
        return nullptr;
    }

    Engine::LogCapture log;
    Engine::Runtime runtime;
    Engine::AudioMixer* mixer;
    Engine::AudioMixerGroup* music;
    Engine::AudioMixerGroup* sfx;
    Engine::AudioClip* clip;
};

} // namespace AudioTests
