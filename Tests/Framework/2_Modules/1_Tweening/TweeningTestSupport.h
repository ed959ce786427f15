#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Engine/TestSupport.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/Tween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/SegmentedEngine.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/TweenEngines.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/TweenModule.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/ValueModule.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Sequences/TweenSequence.h"

namespace TweeningTests {

using namespace Tavrin::Tweening::Runtime;

// What happened, in order, as short words: "S" started, "U" updated, "N" new loop, "C" completed,
// "P1"/"P0" pause changed, "v=<x>" a module value, "L" a module's loop end, "A" an activation.
inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}
inline std::string Joined() {
    std::string s;
    for (const auto& e : Log()) {
        if (!s.empty()) {
            s += ' ';
        }
        s += e;
    }
    Log().clear();
    return s;
}
inline std::string Num(float v) {
    return fmt::format("{:.3g}", v);
}

// A module that writes down what the tween asks of it.
class RecordModule final : public TweenModule<RecordModule> {
public:
    static RecordModule* Get(bool relative = false) {
        RecordModule* m = GetInstance();
        m->relative = relative;
        return m;
    }
    bool RelativeValues() const override { return relative; }
    void OnUpdate(float p) override {
        last = p;
        Log().push_back("v=" + Num(p));
    }
    void OnLoopCompleted() override { Log().push_back("L"); }

    bool relative = false;
    float last = -1;

protected:
    void Activate() override { Log().push_back("A"); }
    void CopyValuesTo(RecordModule& to) const override { to.relative = relative; }
};

inline void Record(TweenHandle& handle) {
    handle.AddOnStart([](ITween&) { Log().push_back("S"); })
        .AddOnUpdate([](ITween&) { Log().push_back("U"); })
        .AddOnNewLoop([](ITween&) { Log().push_back("N"); })
        .AddOnComplete([](ITween&) { Log().push_back("C"); })
        .AddOnPauseChanged([](ITween&, bool p) { Log().push_back(p ? "P1" : "P0"); });
}

// A runtime with the tween engines on "tween_engine", as the start-up makes them.
class TweenTest : public EngineTests::RuntimeTest {
protected:
    TweenTest() {
        Log().clear();
        TweenEngines::InitRuntimeEngines();
    }
    ~TweenTest() override { Log().clear(); }

    TweenEngines::EngineBase& UpdateEngine() {
        return dynamic_cast<TweenEngines::EngineBase&>(TweenEngines::GetEngine(UpdateType::Update));
    }
    SegmentedEngine& Segmented() {
        return dynamic_cast<SegmentedEngine&>(TweenEngines::GetEngine(UpdateType::Segmented));
    }
};

// A float that a value module drives.
struct Driven {
    float value = 0;
    ValueModule<float>* Module(float to) {
        return ValueModule<float>::Get(
            [this] { return value; }, [this](const float& v) { value = v; },
            [](const float& a, const float& b, float t) { return a + (b - a) * t; }, to);
    }
};

} // namespace TweeningTests
