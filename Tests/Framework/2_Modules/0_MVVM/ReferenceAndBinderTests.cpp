/*
 * Tests the way from a reference field to a model member, and the binder that moves a hierarchy of
 * components to another model. The first fixture works on single fields: properties, collections,
 * events, value providers and component references, assigned directly or loaded by GUID. The
 * second adds a binder above a child component. Setting a model there points the fields of its
 * bindables at the members with the same GUIDs in the new model. Tests build the hierarchy
 * inactive, activate it, and step the runtime before they rely on a bound model.
 */
#include "MVVMTestSupport.h"

#include "Framework/2_Modules/0_MVVM/Runtime/Binding/BindingUtil.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/DataModelBinder.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ComponentReferences/ComponentReference.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ComponentReferences/ComponentReferenceLink.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/CollectionProperty.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ValueProviders/ValueProvider.h"

using namespace MVVMTests;
using Engine::Ref;

namespace {

// A bindable with one reference field, one provider and one marked field found through the registry.
class Gauge : public Engine::Component, public IDataModelBindable {
public:
    Property<float> value;
    // Starts as a constant. The binder fixture replaces it with a provider in property mode.
    ValueProvider<float> limit{5.0f};
    // Left out of GetUsedMembers and marked through BindMember below, so it takes part in binding
    // only while reflection is true.
    Property<float> marked;
    bool reflection = false;
    DataModelBinder* binder = nullptr;
    // Keeps the hook calls in order, so a test can see that each ran once and which came first.
    std::vector<std::string> calls;

    bool UseReflectionsBinding() const override { return reflection; }
    DataModelBinder* Binder() const override { return binder; }
    void SetBinder(DataModelBinder* b) override { binder = b; }
    void BeforeModelBinded() override { calls.push_back("before"); }
    // A plain reference field and a provider go through the same helper. The binder works on the
    // fields themselves, so after a pass value and limit refer to members of the new model.
    MemberReferences GetUsedMembers() override {
        MemberReferences out;
        out.push_back(BindingUtil::GetReference(&value));
        out.push_back(BindingUtil::GetReference(&limit));
        return out;
    }
    void AfterModelBinded() override { calls.push_back("after"); }
};
ENGINE_REFLECT(Gauge) {
    type.Name("Tests.Gauge")
        .Base<Engine::Component>()
        .Field("value", &Gauge::value)
        .Field("limit", &Gauge::limit);
    BindingUtil::BindMember(type, "marked", &Gauge::marked);
}

class ReferenceTest : public ModelTest {
protected:
    ReferenceTest() {
        model = Model("Hud");
        health = Member<FloatProperty>(model, "Health", "g-health");
        count = Member<IntProperty>(model, "Count", "g-count");
        list = Member<IntCollectionProperty>(model, "List", "g-list");
        hit = Member<IntEvent>(model, "Hit", "g-hit");
    }
    DataModel* model;
    FloatProperty* health;
    IntProperty* count;
    IntCollectionProperty* list;
    IntEvent* hit;
};

TEST_F(ReferenceTest, PropertyReferencesForwardAndUnboundUseFails) {
    Property<float> p;
    EXPECT_FALSE(p.HasReference());
    // An unbound property fails on subscribing as well as on reading, so a forgotten reference
    // shows up at its first use.
    EXPECT_THROW(p.Value(), Engine::NullReferenceError);
    EXPECT_THROW(p.VoidValueChanged(), Engine::NullReferenceError);
    p.SetReference(health);
    int changes = 0;
    p.ValueChanged().Subscribe(&changes, [&](float, float) { ++changes; });
    p.SetValue(3);
    p.SetValue(3);
    EXPECT_EQ(health->Value(), 3);
    EXPECT_EQ(changes, 1) << "an equal write raises nothing";
    // A member of the wrong kind is not simply ignored: the earlier reference to health is gone
    // too, and the field ends up empty.
    p.SetReference(hit);
    EXPECT_FALSE(p.HasReference()) << "an event is not a property member";
    p.SetReference(list);
    EXPECT_TRUE(p.HasReference()) << "a list member is a property member";
    Property<int> wrong;
    // SetReference does not compare value types, so an int field takes a float member without
    // complaint. The mismatch surfaces only when the value is read.
    wrong.SetReference(health);
    EXPECT_THROW(wrong.Value(), Engine::InvalidCastError);
}

TEST_F(ReferenceTest, CollectionAndEventReferences) {
    CollectionProperty<std::int32_t> c;
    // Count and IsReadOnly tolerate a missing reference and answer 0 and false, whereas a write
    // throws.
    EXPECT_EQ(c.Count(), 0);
    EXPECT_FALSE(c.IsReadOnly());
    EXPECT_THROW(c.Add(1), Engine::NullReferenceError);
    c.SetReference(list);
    std::vector<int> added;
    c.ItemAdded().Subscribe(&added, [&](int v) { added.push_back(v); });
    c.Add(4);
    c.Add(5);
    EXPECT_EQ(c.Count(), 2);
    EXPECT_EQ(added, (std::vector<int>{4, 5}));

    Event<std::int32_t> e;
    e.SetReference(hit);
    std::vector<std::string> seen;
    e.GenericInvoked().Subscribe(&seen, [&](int v) { seen.push_back(std::to_string(v)); });
    e.Invoked().Subscribe(&e, [&] { seen.push_back("void"); });
    // One call raises both notifications, the typed one with its argument first and the plain one
    // after it. The list keeps that order.
    e.Invoke(7);
    EXPECT_EQ(seen, (std::vector<std::string>{"7", "void"}));
}

TEST_F(ReferenceTest, LoadedReferencesAreValidatedAgainstTheirValueType) {
    // Lets the reader turn a stored GUID into an asset of this test's runtime.
    Engine::ReadContext ctx;
    ctx.resolveAsset = [&](const std::string& g) { return runtime.Assets().Find(g); };
    Property<int> p;
    // Loading is stricter than SetReference. The value type is compared right away, and a mismatch
    // leaves the field empty and logs both types instead of waiting for the first read.
    Engine::Serializer<Property<int>>::Read(p, nlohmann::json(health->Guid()), ctx);
    EXPECT_FALSE(p.HasReference());
    ASSERT_FALSE(log.Texts(Engine::LogType::Error).empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "DataModelFieldValidator: invalid type reference, actual type "
                             "was Tavrin.MVVM.Runtime.Members.FloatProperty, and target type is Int32"));
    Property<float> ok;
    Engine::Serializer<Property<float>>::Read(ok, nlohmann::json(health->Guid()), ctx);
    EXPECT_EQ(ok.Member(), health);
    // Events are checked in the same way: an int event does not fit a float field.
    Event<float> wrongEvent;
    Engine::Serializer<Event<float>>::Read(wrongEvent, nlohmann::json(hit->Guid()), ctx);
    EXPECT_FALSE(wrongEvent.HasReference());
}

TEST_F(ReferenceTest, ComponentPropertiesAcceptDerivedObjectTypes) {
    auto* cameraMember = Member<CameraProperty>(model, "Cam", "g-cam");
    Engine::ReadContext ctx;
    ctx.resolveAsset = [&](const std::string& g) { return runtime.Assets().Find(g); };
    Property<Ref<Engine::Component>> p;
    Engine::Serializer<decltype(p)>::Read(p, nlohmann::json(cameraMember->Guid()), ctx);
    EXPECT_TRUE(p.HasReference()) << "a camera is a component";
    EXPECT_THROW(p.Value(), Engine::InvalidCastError)
        << "but the typed operations need the exact member class";
}

TEST_F(ReferenceTest, ValueProvidersInBothModes) {
    // Built from a value, the provider is a constant with no property behind it, so asking for its
    // change notification is not supported.
    ValueProvider<float> constant(1.0f);
    EXPECT_FALSE(constant.InPropertyMode());
    EXPECT_EQ(constant.Value(), 1.0f);
    EXPECT_THROW(constant.ValueChanged(), Engine::NotSupportedError);
    // Built without a value, the provider is in property mode and fails until its property has a
    // reference.
    ValueProvider<float> bound;
    EXPECT_THROW(bound.Value(), Engine::NullReferenceError);
    bound.TypedProperty().SetReference(health);
    ValueProvider<float> copy = bound;
    int changes = 0;
    // The subscription is made on the copy and the writes go to the original. The single change
    // counted shows that both reach the same member, and that the second, equal write is silent.
    copy.VoidValueChanged().Subscribe(&changes, [&] { ++changes; });
    bound.SetValue(2);
    bound.SetValue(2);
    EXPECT_EQ(changes, 1);
    bound.SetValueWithoutNotify(9);
    EXPECT_EQ(health->Value(), 9) << "reaches the property";
    copy.TypedProperty().SetReference(nullptr);
    EXPECT_FALSE(bound.TypedProperty().HasReference()) << "copies share one property object";
}

TEST_F(ReferenceTest, ComponentReferencesAndLinks) {
    auto* slot = Member<ComponentProperty>(model, "Slot", "g-slot");
    auto* a = Engine::SceneObject::Create("a");
    auto* b = Engine::SceneObject::Create("b");
    ComponentReference<Engine::Transform> r;
    r._refrenceType = ComponentRefrenceType::MVVMComponentReference;
    r._mvvmComponentProperty.SetReference(slot);
    EXPECT_EQ(r.Reference(), nullptr);
    auto addLink = [&](Engine::SceneObject* o, bool autoRemove) {
        auto* link = o->AddComponent<Tavrin::Core::Runtime::ComponentReferenceLink>();
        // A link acts when it is enabled, so it is switched off until its target and source are
        // set.
        link->SetEnabled(false);
        link->_target.Reset(&o->GetTransform());
        link->_source.SetReference(slot);
        link->_autoRemoveReference = autoRemove;
        link->SetEnabled(true);
        return link;
    };
    auto* la = addLink(a, true);
    EXPECT_EQ(r.Reference(), &a->GetTransform());
    addLink(b, false);
    // By now b's link has overwritten the slot. Although a's link has automatic removal on, it
    // must see that the slot no longer holds its target and leave the entry of b alone.
    la->SetEnabled(false);
    EXPECT_EQ(r.Reference(), &b->GetTransform()) << "the first link withdraws only its own target";
    // The slot still holds b's transform, but in this mode it is not consulted. The result is null
    // until a direct reference is set.
    r._refrenceType = ComponentRefrenceType::LinkReference;
    EXPECT_EQ(r.Reference(), nullptr);
    r.SetDirectReference(&a->GetTransform());
    EXPECT_EQ(r.Reference(), &a->GetTransform());
}

class BinderTest : public ReferenceTest {
protected:
    // Builds a root with a binder and one gauge below it, with both value and limit referring to
    // health. The flag selects whether the binder works on the definition itself or on a clone of
    // it. The root is activated last, because the binder needs its definition and the gauge its
    // references before they are enabled.
    Engine::SceneObject* MakeHierarchy(bool clone) {
        root = Engine::SceneObject::Create("root");
        root->SetActive(false);
        binder = root->AddComponent<DataModelBinder>();
        binder->_modelDefinition = model;
        binder->_cloneDefinition = clone;
        auto* child = Engine::SceneObject::Create("child", root);
        gauge = child->AddComponent<Gauge>();
        gauge->value.SetReference(health);
        // The constant it replaces has no reference that a binder could move to another model.
        gauge->limit = ValueProvider<float>();
        gauge->limit.TypedProperty().SetReference(health);
        root->SetActive(true);
        return root;
    }
    Engine::SceneObject* root = nullptr;
    DataModelBinder* binder = nullptr;
    Gauge* gauge = nullptr;
};

TEST_F(BinderTest, ACloningBinderRetargetsItsBindablesToTheClone) {
    MakeHierarchy(true);
    EXPECT_EQ(gauge->binder, binder) << "refreshed when enabled";
    // The gauge knows its binder since activation. This step lets the binder start, make its clone
    // and bind the gauge to it.
    runtime.Step(0.02f);
    DataModel* clone = binder->CurrentModel();
    ASSERT_NE(clone, model);
    EXPECT_TRUE(clone->ClonedFrom(model));
    EXPECT_NE(gauge->value.Member(), health);
    EXPECT_EQ(gauge->value.Member()->GUID(), "g-health");
    // Both fields referred to health, so both must arrive at the same member of the clone.
    EXPECT_EQ(gauge->limit.TypedProperty().Member(), gauge->value.Member());
    EXPECT_EQ(gauge->calls, (std::vector<std::string>{"before", "after"}));
    health->SetValue(40);
    EXPECT_NE(gauge->value.Value(), 40) << "the definition no longer reaches the bindable";
    // The clone is an asset of the runtime. The count is taken before the binder is destroyed and
    // must be lower afterwards.
    const std::size_t assets = runtime.Assets().All().size();
    Engine::Destroy(root);
    runtime.Step(0.02f);
    EXPECT_LT(runtime.Assets().All().size(), assets) << "the binder frees its clone";
}

TEST_F(BinderTest, CurrentModelRulesAndErrors) {
    MakeHierarchy(false);
    runtime.Step(0.02f);
    EXPECT_EQ(binder->CurrentModel(), model);
    int changed = 0;
    binder->ModelChanged.Subscribe(&changed, [&](DataModel*, DataModel*) { ++changed; });
    binder->SetCurrentModel(model);
    EXPECT_EQ(changed, 0) << "the model already current binds nothing";
    // Not descended from the definition, so the binder must refuse it.
    DataModel* other = Model("Other");
    try {
        binder->SetCurrentModel(other);
        FAIL();
    } catch (const Engine::Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  other->ToString() + " in not cloned from defenition model " + model->ToString());
    }
    // Descent counts across generations: a clone of a clone is accepted, and its members keep the
    // GUIDs by which the gauge is moved over.
    DataModel* grandchild = model->Clone()->Clone();
    binder->SetCurrentModel(grandchild);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(gauge->value.Member()->Model(), grandchild);

    // A member the model lacks fails the pass; the previous model stays bound.
    DataModel* lacking = model->Clone();
    DataModel* stranger = Model("Stranger");
    auto* foreign = Member<FloatProperty>(stranger, "X", "g-foreign");
    // The model set below is an ordinary clone of the definition. What it lacks is this member's
    // GUID, so the lookup for the gauge fails in the middle of the pass.
    gauge->value.SetReference(foreign);
    (void)lacking;
    try {
        binder->SetCurrentModel(lacking);
        FAIL();
    } catch (const Engine::Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Member with guid g-foreign not presented in " + lacking->ToString());
    }
    EXPECT_EQ(binder->CurrentModel(), grandchild);
    // Still the one change from the grandchild: a failed pass does not raise ModelChanged.
    EXPECT_EQ(changed, 1);
}

TEST_F(BinderTest, ABinderWithoutDefinitionFailsAtStart) {
    auto* o = Engine::SceneObject::Create("o");
    auto* b = o->AddComponent<DataModelBinder>();
    EXPECT_THROW(b->SetCurrentModel(nullptr), Engine::Error);
    // A direct call hands its error to the caller. At start there is no caller to catch it, so the
    // error appears in the log as an exception and the step itself goes on.
    runtime.Step(0.02f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "Model defenition not defined"));
}

TEST_F(BinderTest, NestedBindersOwnWhatLiesBelowThem) {
    MakeHierarchy(false);
    // Placed below the gauge, so a plain walk down from the outer binder would reach the inner
    // gauge too. The outer binder has to stop where another binder begins.
    auto* inner = Engine::SceneObject::Create("inner", &gauge->Owner());
    auto* innerGauge = inner->AddComponent<Gauge>();
    // Added after its gauge, so the new binder must take charge of a bindable that already exists.
    auto* innerBinder = inner->AddComponent<DataModelBinder>();
    (void)innerBinder;
    const auto& mine = binder->GetControlledBindables();
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0], gauge);
    EXPECT_EQ(innerGauge->binder, innerBinder);
}

TEST_F(BinderTest, ReflectionBindingFindsMarkedFieldsAndRejectsUnboundOnes) {
    MakeHierarchy(false);
    // From here on the binder also looks at the field marked through BindMember, which is still
    // unbound.
    gauge->reflection = true;
    runtime.Step(0.02f);
    DataModel* clone = model->Clone();
    EXPECT_THROW(binder->SetCurrentModel(clone), Engine::Error)
        << "an unbound marked reference fails the pass";
    // Now the marked field has a GUID to look up. The same clone that was refused above can be set
    // after all, and the field moves to it.
    gauge->marked.SetReference(count);
    binder->SetCurrentModel(clone);
    EXPECT_EQ(gauge->marked.Member()->Model(), clone);
}

TEST_F(BinderTest, LinkedBindersFollowWithTheSameModel) {
    MakeHierarchy(false);
    auto* other = Engine::SceneObject::Create("other");
    auto* second = other->AddComponent<DataModelBinder>();
    // Both binders have the same definition, so a clone that the first accepts also passes the
    // check of the second.
    second->_modelDefinition = model;
    // The second binder sits on a separate object outside the first one's hierarchy, so this entry
    // is the only tie between them.
    binder->_linkedBinders.emplace_back(second);
    int secondChanged = 0;
    second->ModelChanged.Subscribe(&secondChanged, [&](DataModel*, DataModel*) { ++secondChanged; });
    runtime.Step(0.02f);
    DataModel* clone = model->Clone();
    binder->SetCurrentModel(clone);
    EXPECT_EQ(second->CurrentModel(), clone);
    // At least one and not exactly one: the handler is attached before the step, so a binding made
    // at start may be counted as well.
    EXPECT_GE(secondChanged, 1);
}

} // namespace
