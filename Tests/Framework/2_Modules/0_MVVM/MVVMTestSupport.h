#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/CollectionProperties/CollectionProperties.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Events/Events.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"

namespace MVVMTests {

using namespace Tavrin::MVVM::Runtime;
using namespace Tavrin::MVVM::Runtime::Members;

// A runtime per test, the log captured, and helpers that build models in code.
class ModelTest : public ::testing::Test {
protected:
    ModelTest() : runtime(Settings()) {}
    static Engine::RuntimeSettings Settings() {
        Engine::RuntimeSettings s;
        s.contentRoot = TV_TEST_DATA_DIR;
        return s;
    }

    DataModel* Model(const std::string& name = "Model") { return runtime.Assets().Create<DataModel>(name); }

    // A member with a fixed GUID text, appended to the model when one is given.
    template <typename M>
    M* Member(DataModel* model, const std::string& name, const std::string& guid) {
        M* m = runtime.Assets().Create<M>(name);
        m->SetGUIDValue(Tavrin::Core::Runtime::GUIDField(guid, "NO_ID", false));
        if (model) {
            model->AddMember(m);
        }
        return m;
    }

    Engine::LogCapture log;
    Engine::Runtime runtime;
};

// Records notifications as text, in order.
struct Journal {
    std::vector<std::string> entries;
    void Add(std::string e) { entries.push_back(std::move(e)); }
};

} // namespace MVVMTests
