/*
 * Provides the fixture for the shared-content tests. Each test gets its own runtime and a data
 * model with one shared-element property, reached through a reference that elements and requests
 * can copy. A subscription on the property appends each state change to a list, which tests
 * compare with the sequence they expect.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"
#include "Framework/2_Modules/Dependant/SharedContents/Runtime/SharedContentElement.h"
#include "Framework/2_Modules/Dependant/SharedContents/Runtime/SharedContentElementProperty.h"
#include "Framework/2_Modules/Dependant/SharedContents/Runtime/SharedContentRequest.h"

namespace SharedContentsTests {

using namespace Tavrin::SharedContents::Runtime;
using RequestType = SharedContentRequest::RequestType;

// A runtime per test with one shared-element property in a model, and its state changes recorded.
class SharedContentTest : public ::testing::Test {
protected:
    SharedContentTest() : runtime(Settings()) {
        model = runtime.Assets().Create<Tavrin::MVVM::Runtime::DataModel>("UI");
        property = runtime.Assets().Create<SharedContentElementProperty>("TopBar");
        property->SetGUIDValue(Tavrin::Core::Runtime::GUIDField("top-bar", "NO_ID", false));
        model->AddMember(property);
        reference.SetReference(property);
        // Subscribed last, so the record starts empty and holds only what the test itself causes.
        property->onStateChanged.Subscribe(this, [this](bool state) { states.push_back(state); });
    }
    // Static because the constructor calls it in its initializer list, before the members exist.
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

    // Declared before the runtime, so it also captures messages logged while the runtime is
    // constructed or destroyed.
    Engine::LogCapture log;
    Engine::Runtime runtime;
    Tavrin::MVVM::Runtime::DataModel* model = nullptr;
    SharedContentElementProperty* property = nullptr;
    SharedContentReference reference;
    std::vector<bool> states;
};

} // namespace SharedContentsTests
