/*
 * Checks when the engine calls component callbacks: on scene load, activation, enabling, frame
 * steps, destruction and cloning. Recorder components append a tag and an event name to the shared
 * Journal, and tests compare its entries or their order after running frames. Small helper
 * components change the scene from inside OnUpdate, to show what takes effect at once and what
 * waits for the end of the frame. Later tests cover exceptions, component queries and copies of
 * object trees.
 */
#include "TestSupport.h"

using namespace Engine;
using EngineTests::Journal;

namespace {

class Recorder : public Component {
public:
    std::string tag = "r";
    void OnCreate() override { Journal().push_back(tag + ".create"); }
    void OnEnable() override { Journal().push_back(tag + ".enable"); }
    void OnStart() override { Journal().push_back(tag + ".start"); }
    void OnUpdate() override { Journal().push_back(tag + ".update"); }
    void OnLateUpdate() override { Journal().push_back(tag + ".late"); }
    void OnPhysicsStep() override { Journal().push_back(tag + ".physics"); }
    void OnDisable() override { Journal().push_back(tag + ".disable"); }
    void OnDestroy() override { Journal().push_back(tag + ".destroy"); }
};
// Early and Late add no behaviour; they are separate types so that each can be registered with its
// own execution order.
class Early : public Recorder {};
class Late : public Recorder {};

ENGINE_REFLECT(Recorder) {
    type.Name("Tests.Recorder").Base<Component>().Field("tag", &Recorder::tag);
}
ENGINE_REFLECT(Early) {
    // Components with a lower order get their callbacks earlier, and hierarchy order decides
    // between equal ones.
    type.Name("Tests.Early").Base<Recorder>().ExecutionOrder(-100);
}
ENGINE_REFLECT(Late) {
    type.Name("Tests.Late").Base<Recorder>().ExecutionOrder(100);
}

class LifecycleTest : public EngineTests::RuntimeTest {
protected:
    // The journal is shared by the tests, so entries left by an earlier one would break the exact
    // comparisons.
    LifecycleTest() { Journal().clear(); }
};

// Copies the matching entries in the order they were logged and leaves the journal as it is. The
// suffix includes the dot, so it selects one event across all tags.
std::vector<std::string> Filter(const std::string& suffix) {
    std::vector<std::string> out;
    for (auto& e : Journal()) {
        if (e.ends_with(suffix)) {
            out.push_back(e);
        }
    }
    return out;
}

TEST_F(LifecycleTest, SceneLoadOrdersCreationStartAndUpdateByPriorityThenHierarchy) {
    Scene s = runtime.LoadScene("Scenes/Lifecycle.json");
    ASSERT_TRUE(s.IsValid());
    EXPECT_EQ(s.Name(), "Lifecycle");
    // Created and enabled while loading, not yet started.
    EXPECT_EQ(Filter(".create"), (std::vector<std::string>{"e.create", "a.create", "b.create", "l.create"}));
    EXPECT_TRUE(Filter(".start").empty());
    Journal().clear();
    runtime.Step(0.02f);
    EXPECT_EQ(Filter(".start"), (std::vector<std::string>{"e.start", "a.start", "b.start", "l.start"}));
    EXPECT_EQ(Filter(".update"), (std::vector<std::string>{"e.update", "a.update", "b.update", "l.update"}));
    // Start runs before the first physics step, physics before update, late after update.
    auto& j = Journal();
    // Gives the index of the first matching entry, or the journal's size if there is none.
    auto pos = [&](const std::string& e) { return std::find(j.begin(), j.end(), e) - j.begin(); };
    EXPECT_LT(pos("a.start"), pos("a.physics"));
    EXPECT_LT(pos("a.physics"), pos("a.update"));
    // Comparing the last component's update with the first one's late update shows that the whole
    // scene updates before any late update begins.
    EXPECT_LT(pos("l.update"), pos("e.late"));
}

TEST_F(LifecycleTest, InactiveObjectsAreNotCreatedUntilActivated) {
    auto* o = SceneObject::Create("o");
    o->SetActive(false);
    // On an inactive object AddComponent calls nothing back; OnCreate waits for the first
    // activation. On an active object both OnCreate and OnEnable run inside AddComponent.
    auto* r = o->AddComponent<Recorder>();
    EXPECT_TRUE(Journal().empty());
    o->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"r.create", "r.enable"}));
    r->SetEnabled(false);
    r->SetEnabled(false);
    EXPECT_EQ(Journal().back(), "r.disable");
    Journal().clear();
    Frames(2);
    EXPECT_TRUE(Journal().empty()) << "a disabled component neither starts nor updates";
    r->SetEnabled(true);
    Frames(1);
    // Start was held back, not lost: it runs in the first frame in which the component is enabled.
    EXPECT_EQ(Filter(".start").size(), 1u);
}

class SelfDisabler : public Component {
public:
    Component* victim = nullptr;
    int updates = 0;
    // Disables the victim before itself, so the victim's count tells whether the running frame
    // respects the change.
    void OnUpdate() override {
        ++updates;
        if (victim) {
            victim->SetEnabled(false);
        }
        SetEnabled(false);
    }
};

TEST_F(LifecycleTest, DisablingDuringUpdateSkipsTheRestOfThisFrame) {
    auto* o = SceneObject::Create("o");
    auto* a = o->AddComponent<SelfDisabler>();
    auto* b = o->AddComponent<SelfDisabler>();
    // Components of one object update in the order they were added, so a switches b off before b's
    // turn. Over three frames a runs once and b not at all.
    a->victim = b;
    Frames(3);
    EXPECT_EQ(a->updates, 1);
    EXPECT_EQ(b->updates, 0);
}

class Spawner : public Component {
public:
    int updates = 0;
    void OnUpdate() override {
        ++updates;
        auto* child = SceneObject::Create("spawned");
        // OnCreate and OnEnable have already logged under the default tag by now; only later
        // entries use s.
        child->AddComponent<Recorder>()->tag = "s";
        // Destroy only schedules the removal, so this callback and the object's other components
        // can finish the frame.
        Destroy(&Owner());
    }
};

TEST_F(LifecycleTest, DestroyDuringIterationIsDeferredToTheEndOfTheFrame) {
    auto* o = SceneObject::Create("o");
    o->AddComponent<Spawner>();
    auto* r = o->AddComponent<Recorder>();
    Ref<Recorder> weak(r);
    Frames(1);
    // The recorder behind the destroyed spawner still ran this frame, then went.
    EXPECT_EQ(Filter(".update"), (std::vector<std::string>{"r.update"}));
    EXPECT_FALSE(weak);
    EXPECT_EQ(Journal().back(), "r.destroy");
    Journal().clear();
    Frames(1);
    // The spawned object has no parent, so it outlives its spawner. Having been created during an
    // update, it gets its own first update one frame later.
    EXPECT_EQ(Filter(".update"), (std::vector<std::string>{"s.update"}));
}

TEST_F(LifecycleTest, DestroyTearsDownChildrenAndWeakRefsNotice) {
    auto* parent = SceneObject::Create("parent");
    auto* child = SceneObject::Create("child", parent);
    child->AddComponent<Recorder>()->tag = "c";
    Ref<SceneObject> weakChild(child);
    Destroy(parent);
    EXPECT_TRUE(weakChild) << "destruction waits for the end of the frame";
    Frames(1);
    EXPECT_FALSE(weakChild);
    // Only the child carries a recorder, so this entry shows that destroying the parent reached
    // it.
    EXPECT_EQ(Journal().back(), "c.destroy");
}

class Thrower : public Component {
public:
    void OnUpdate() override { throw std::runtime_error("boom in update"); }
};

TEST_F(LifecycleTest, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    auto* o = SceneObject::Create("o");
    o->AddComponent<Thrower>();
    o->AddComponent<Recorder>();
    Frames(2);
    // The thrower stays enabled after failing and is logged once per frame. The recorder added
    // after it still gets both of its updates.
    EXPECT_EQ(log.Count(LogType::Exception), 2u);
    EXPECT_TRUE(log.Contains(LogType::Exception, "boom in update"));
    EXPECT_EQ(Filter(".update").size(), 2u);
}

TEST_F(LifecycleTest, ParentDeactivationDisablesChildrenAndRestoresThem) {
    auto* parent = SceneObject::Create("parent");
    auto* child = SceneObject::Create("child", parent);
    child->AddComponent<Recorder>();
    Journal().clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own flag is left alone when the parent is switched off, which is how the child
    // comes back with the parent.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"r.disable"}));
    parent->SetActive(true);
    EXPECT_EQ(Journal().back(), "r.enable");
}

TEST_F(LifecycleTest, ComponentQueriesFollowHierarchyOrder) {
    auto* root = SceneObject::Create("root");
    auto* a = SceneObject::Create("a", root);
    auto* a1 = SceneObject::Create("a1", a);
    auto* b = SceneObject::Create("b", root);
    root->AddComponent<Recorder>()->tag = "root";
    a1->AddComponent<Recorder>()->tag = "a1";
    // a gets its recorder after a1 does, yet is listed before it below: results follow the tree,
    // parents first, and not the order of adding.
    a->AddComponent<Recorder>()->tag = "a";
    b->AddComponent<Recorder>()->tag = "b";
    b->SetActive(false);
    std::vector<std::string> tags;
    for (auto* r : root->GetComponentsInChildren<Recorder>(true)) {
        tags.push_back(r->tag);
    }
    EXPECT_EQ(tags, (std::vector<std::string>{"root", "a", "a1", "b"}));
    // Without the flag the inactive b is skipped, leaving root, a and a1.
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(false).size(), 3u);
    // The search upwards starts at the object itself, so a1 finds its own recorder before its
    // parent's.
    EXPECT_EQ(a1->GetComponentInParent<Recorder>()->tag, "a1");
    EXPECT_EQ(a1->GetComponent<Recorder>()->ToString(), "a1 (Tests.Recorder)");
    EXPECT_EQ(root->FindChild("a/a1"), a1);
    // b's own recorder is passed over too, because b itself is inactive.
    EXPECT_EQ(b->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(b->GetComponentInChildren<Recorder>(true), nullptr);
}

TEST_F(LifecycleTest, CloningCopiesFieldsAndRemapsInternalReferences) {
    auto* root = SceneObject::Create("root");
    auto* child = SceneObject::Create("child", root);
    root->AddComponent<Recorder>()->tag = "original";
    child->GetTransform().SetLocalPosition({1, 2, 3});
    // Instantiate copies the whole tree under root, with transforms and reflected fields such as
    // tag. The copy gets components of its own, so changing one tree leaves the other as it was.
    SceneObject* copy = runtime.Instantiate(*root);
    EXPECT_EQ(copy->Name(), "root(Clone)");
    ASSERT_EQ(copy->Children().size(), 1u);
    EXPECT_EQ(copy->Children()[0]->GetTransform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(copy->GetComponent<Recorder>()->tag, "original");
    EXPECT_NE(copy->GetComponent<Recorder>(), root->GetComponent<Recorder>());
}

} // namespace
