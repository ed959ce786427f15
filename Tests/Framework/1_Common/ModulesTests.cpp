/*
 * Follows modules through their owner's three passes: Init, LateInit and, one frame later,
 * DelayedInit. The test modules write each call to a shared journal, and the tests advance frames
 * and compare the journal with the expected order. Modules are either added straight to scene
 * objects, where the owner finds them at its start, or handed to the owner, which runs the first
 * two passes at once. Queries look at the current hierarchy, so they also find modules that had no
 * pass.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommonTestSupport.h"
#include "Framework/1_Common/Runtime/ModularEntitiesSystem/Behaviours/ModuleBehaviour.h"
#include "Framework/1_Common/Runtime/ModularEntitiesSystem/Behaviours/ModulesOwnerBehaviour.h"

using namespace Tavrin::Common::Runtime;
using CommonTests::Journal;

namespace {

// Two distinct owner types are needed to show that an owner passes over modules written for
// another one.
class TestOwner : public ModulesOwnerBehaviour<TestOwner> {};
class OtherOwner : public ModulesOwnerBehaviour<OtherOwner> {};

class RecModule : public ModuleBehaviour<TestOwner> {
public:
    // Modules created by the owner itself keep this default, so their entries read "m.init" and so
    // on.
    std::string tag = "m";
    bool throwInInit = false;

protected:
    void Init() override {
        Journal().push_back(tag + ".init");
        // Throws after the journal entry, so the journal still shows that this module was reached.
        if (throwInInit) {
            throw std::runtime_error("module failed");
        }
    }
    void LateInit() override { Journal().push_back(tag + ".late"); }
    void DelayedInit() override { Journal().push_back(tag + ".delayed"); }
};
class SpecialModule : public RecModule {};
class ForeignModule : public ModuleBehaviour<OtherOwner> {
protected:
    void Init() override { Journal().push_back("foreign.init"); }
    void LateInit() override {}
    void DelayedInit() override {}
};

class ModulesTest : public CommonTests::RuntimeTest {
protected:
    // The journal outlives a single test, so entries from an earlier one must be removed first.
    ModulesTest() { Journal().clear(); }
    template <typename M = RecModule>
    M* AddModule(Engine::SceneObject* o, const std::string& tag) {
        // Adds the component directly, without telling the owner. The tag is set after creation,
        // which is early enough because Init waits for the owner's start.
        auto* m = o->AddComponent<M>();
        m->tag = tag;
        return m;
    }
    std::vector<std::string> Tags(TestOwner* owner) {
        std::vector<std::string> out;
        for (RecModule* m : owner->Modules().GetAll<RecModule>()) {
            out.push_back(m->tag);
        }
        return out;
    }
};

TEST_F(ModulesTest, StartRunsThreePassesInHierarchyOrderIncludingInactiveParts) {
    auto* root = Engine::SceneObject::Create("root");
    auto* owner = root->AddComponent<TestOwner>();
    AddModule(root, "a");
    auto* hidden = Engine::SceneObject::Create("hidden", root);
    // This module is created before "b" but sits deeper, so the expected a, b, c, d can only come
    // from walking the hierarchy, parents first, not from creation order.
    AddModule(Engine::SceneObject::Create("deep", hidden), "c");
    hidden->SetActive(false);
    AddModule(hidden, "b");
    auto* disabled = AddModule(Engine::SceneObject::Create("side", root), "d");
    disabled->SetEnabled(false);
    root->AddComponent<ForeignModule>();

    Frames(1);
    // Each pass finishes for all modules before the next begins, so LateInit may rely on every
    // Init having run. The module of the other owner type leaves no entry.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.init", "b.init", "c.init", "d.init", "a.late", "b.late",
                                                   "c.late", "d.late"}));
    EXPECT_EQ(disabled->Owner(), owner);
    Journal().clear();
    Frames(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.delayed", "b.delayed", "c.delayed", "d.delayed"}));
    Journal().clear();
    // Further frames add nothing, as each pass runs once.
    Frames(2);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(ModulesTest, QueriesFindTheFirstInHierarchyOrderAndToleratesNone) {
    auto* root = Engine::SceneObject::Create("root");
    auto* owner = root->AddComponent<TestOwner>();
    SpecialModule* found = nullptr;
    EXPECT_EQ(owner->Modules().Get<RecModule>(), nullptr);
    EXPECT_FALSE(owner->Modules().TryGet(found));
    Frames(2); // passes on an empty snapshot

    auto* child = Engine::SceneObject::Create("child", root);
    AddModule<SpecialModule>(child, "second");
    auto* first = AddModule<SpecialModule>(Engine::SceneObject::Create("early", root), "first");
    EXPECT_EQ(first->Owner(), nullptr) << "added after start: no Init";
    // Moves "child" behind "early", although it was created first. A query that followed creation
    // order would now return "second".
    child->SetSiblingIndex(1);
    AddModule(root, "plain");
    // "plain" on the root comes earlier in the hierarchy but is not of the requested type, so it
    // is passed over.
    EXPECT_EQ(owner->Modules().Get<SpecialModule>(), first);
    EXPECT_TRUE(owner->Modules().TryGet(found));
    EXPECT_EQ(found, first);
    EXPECT_EQ(Tags(owner), (std::vector<std::string>{"plain", "first", "second"}));
    std::size_t all = 0;
    for (auto* m : owner->Modules().All()) {
        EXPECT_NE(m, nullptr);
        ++all;
    }
    EXPECT_EQ(all, 3u);
    EXPECT_TRUE(Journal().empty()) << "modules added by other means get no passes";
}

TEST_F(ModulesTest, NestedQueriesDoNotDisturbAnOuterEnumeration) {
    auto* root = Engine::SceneObject::Create("root");
    auto* owner = root->AddComponent<TestOwner>();
    AddModule(root, "x");
    AddModule<SpecialModule>(root, "y");
    AddModule(Engine::SceneObject::Create("c", root), "z");
    std::vector<std::string> outer;
    for (RecModule* m : owner->Modules().GetAll<RecModule>()) {
        outer.push_back(m->tag);
        EXPECT_NE(owner->Modules().Get<SpecialModule>(), nullptr);
        EXPECT_EQ(Tags(owner).size(), 3u);
        // Searches again while the outer loop is still running. The loop must go on over its own
        // results, or it would skip or repeat modules.
        owner->FindAllModules();
    }
    EXPECT_EQ(outer, (std::vector<std::string>{"x", "y", "z"}));
}

TEST_F(ModulesTest, ModulesAddedThroughTheOwnerGetTheirPassesAtOnceAndOneFrameLater) {
    auto* root = Engine::SceneObject::Create("root");
    auto* owner = root->AddComponent<TestOwner>();
    Frames(1);
    auto* added = owner->AddNewModule<RecModule>();
    ASSERT_NE(added, nullptr);
    // The module's own Owner() hides the one of the component base, so the qualified name is
    // needed to reach the scene object.
    EXPECT_EQ(&added->Engine::Component::Owner(), root);
    EXPECT_EQ(added->Owner(), owner);
    // Both entries are there without another frame, because the owner has already started and will
    // not make a start pass for this module.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"m.init", "m.late"}));
    Frames(1);
    EXPECT_EQ(Journal().back(), "m.delayed");
    EXPECT_EQ(owner->Modules().Get<RecModule>(), added);
}

TEST_F(ModulesTest, AModuleRegisteredBeforeStartAlsoGetsTheStartPasses) {
    auto* root = Engine::SceneObject::Create("root");
    auto* owner = root->AddComponent<TestOwner>();
    auto* m = AddModule(root, "twice");
    // Registering runs Init and LateInit at once. The start search then finds the same component
    // and repeats them, and each round brings its own DelayedInit, so code in a module must bear
    // being run twice.
    owner->RegisterModule(m);
    Frames(2);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"twice.init", "twice.late", "twice.init", "twice.late",
                                                   "twice.delayed", "twice.delayed"}));
}

TEST_F(ModulesTest, AFailingModuleStopsItsPassAndTheLaterOnes) {
    auto* root = Engine::SceneObject::Create("root");
    root->AddComponent<TestOwner>();
    AddModule(root, "ok");
    AddModule(root, "bad")->throwInInit = true;
    AddModule(root, "never");
    Frames(3);
    // The exception ends the whole start sequence: "never" gets no Init, and even "ok" gets
    // neither LateInit nor DelayedInit.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"ok.init", "bad.init"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "module failed"));
}

TEST_F(ModulesTest, DelayedInitIsSkippedForASwitchedOffOwnerOrADestroyedModule) {
    auto* root = Engine::SceneObject::Create("root");
    root->AddComponent<TestOwner>();
    AddModule(root, "a");
    Frames(1);
    // Switches the owner off between its start and the frame in which DelayedInit was due.
    // Switching it on again does not make up for the missed pass.
    root->SetActive(false);
    Frames(2);
    root->SetActive(true);
    Frames(2);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a.delayed"), 0);

    Journal().clear();
    auto* other = Engine::SceneObject::Create("other");
    other->AddComponent<TestOwner>();
    AddModule(other, "keep");
    auto* doomed = AddModule(other, "doomed");
    Frames(1);
    // The module goes away while its DelayedInit is pending. It must be skipped without costing
    // "keep" its own call.
    Engine::DestroyImmediate(doomed);
    Frames(1);
    EXPECT_EQ(Journal().back(), "keep.delayed");
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "doomed.delayed"), 0);
}

} // namespace
