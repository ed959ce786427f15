/*
 * Exercises the helpers that read members, clones and components out of reference fields, together
 * with two attributes: one filters event members by class, the other finds a data model through a
 * named member. The fixture builds one model with a float property and an int event and clones it,
 * so a test can compare a member with its counterpart in the clone. Components live in the
 * fixture's runtime, and checks that depend on destruction or binding step that runtime first. The
 * small classes at the top supply a list member, a bindable component and a component with a model
 * field, each reflected under a test name.
 */
#include "MVVMTestSupport.h"

#include "Engine/UI/Graphic.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/DataModelApplicator.h"
#include "Framework/2_Modules/0_MVVM/Runtime/MVVMExtensions.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Attributes/AcceptAllEventsAttribute.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Attributes/ModelConstraintAttribute.h"

using namespace MVVMTests;
using Engine::Ref;

namespace {

class ComponentListProperty final : public DataModelCollectionProperty<Ref<Engine::Component>> {};
TV_MVVM_REFLECT_MEMBER_CLASS(ComponentListProperty, DataModelCollectionProperty<Ref<Engine::Component>>,
                             "Tests.ComponentListProperty")

// An applicator that shows nothing: its binder gives it a current model.
class Readout : public DataModelApplicator {
public:
    // Empty hooks and an empty member list are enough here, since the tests use the component only
    // as a bindable and as a source of the current model.
    void BeforeModelBinded() override {}
    MemberReferences GetUsedMembers() override { return {}; }
    void AfterModelBinded() override {}
};
ENGINE_REFLECT(Readout) {
    type.Name("Tests.Readout").Base<DataModelApplicator>();
}

// A holder whose model is a field of its base class.
class Panel : public Engine::Component {
public:
    // Null until a test assigns it. It is registered below, so it can be found by its text name.
    DataModel* _dataModel = nullptr;
    // Registered like the model field but of another type, which lets a test name a member that
    // exists and still is no model.
    int _count = 0;
};
ENGINE_REFLECT(Panel) {
    type.Name("Tests.Panel")
        .Base<Engine::Component>()
        .Field("_dataModel", &Panel::_dataModel)
        .Field("_count", &Panel::_count);
}
// Adds no field of its own, so a lookup that starts at this class has to go on into Panel to find
// one.
class WidePanel : public Panel {};
ENGINE_REFLECT(WidePanel) {
    type.Name("Tests.WidePanel").Base<Panel>();
}

class ExtensionsTest : public ModelTest {
protected:
    ExtensionsTest() {
        model = Model("Hud");
        health = Member<FloatProperty>(model, "Health", "g-health");
        hit = Member<IntEvent>(model, "Hit", "g-hit");
        // Cloned last, because the clone must already contain both members when the tests look for
        // their counterparts.
        clone = model->Clone();
    }
    DataModel* model;
    FloatProperty* health;
    IntEvent* hit;
    DataModel* clone;
};

TEST_F(ExtensionsTest, ReferencesGiveTheirMemberAndItsCloneOfTheRequestedClass) {
    Property<float> value;
    Event<std::int32_t> event;
    // A field without a reference gives null here, although reading its value would throw.
    EXPECT_EQ(MVVMExtensions::GetMember(value), nullptr);
    value.SetReference(health);
    event.SetReference(hit);
    EXPECT_EQ(MVVMExtensions::GetMember(value), health);
    EXPECT_EQ(MVVMExtensions::GetMember(event), hit);

    IDataModelMember* clonedHealth = nullptr;
    IDataModelMember* clonedHit = nullptr;
    // These two clones are looked up from the members themselves and serve as the expected results
    // for the four calls through reference fields below.
    ASSERT_TRUE(MVVMExtensions::TryGetClone(*health, *clone, clonedHealth));
    ASSERT_TRUE(MVVMExtensions::TryGetClone(*hit, *clone, clonedHit));

    DataModelProperty<>* untyped = nullptr;
    DataModelProperty<float>* typed = nullptr;
    DataModelEvent<>* untypedEvent = nullptr;
    DataModelEvent<std::int32_t>* typedEvent = nullptr;
    // The cast selects the untyped overload. It must find the same object as the typed call that
    // follows, only under a less specific pointer type.
    EXPECT_TRUE(MVVMExtensions::TryGetClone(static_cast<const Property<>&>(value), *clone, untyped));
    EXPECT_EQ(untyped, clonedHealth);
    EXPECT_TRUE(MVVMExtensions::TryGetClone(value, *clone, typed));
    EXPECT_EQ(typed, clonedHealth);
    EXPECT_TRUE(MVVMExtensions::TryGetClone(static_cast<const Event<>&>(event), *clone, untypedEvent));
    EXPECT_EQ(untypedEvent, clonedHit);
    EXPECT_TRUE(MVVMExtensions::TryGetClone(event, *clone, typedEvent));
    EXPECT_EQ(typedEvent, clonedHit);

    // Each failure leaves the out value empty.
    Property<std::int32_t> wrongType;
    wrongType.SetReference(health);
    // The out pointer starts at a real member, so the null check below proves that the failed call
    // cleared it. Passing a null model keeps this member out of every model.
    DataModelProperty<std::int32_t>* intClone = Member<IntProperty>(nullptr, "Stale", "g-stale");
    EXPECT_FALSE(MVVMExtensions::TryGetClone(wrongType, *clone, intClone))
        << "a float member is no int member";
    EXPECT_EQ(intClone, nullptr);

    DataModel* other = Model("Other");
    // Carries the GUID of the event but is a property. A lookup by GUID alone would succeed, so
    // the kind of the member has to be checked as well.
    Member<IntProperty>(other, "Hit", "g-hit");
    untypedEvent = hit;
    EXPECT_FALSE(MVVMExtensions::TryGetClone(static_cast<const Event<>&>(event), *other, untypedEvent))
        << "the GUID belongs to a property there";
    EXPECT_EQ(untypedEvent, nullptr);
    typed = health;
    EXPECT_FALSE(MVVMExtensions::TryGetClone(value, *other, typed)) << "the GUID is missing there";
    EXPECT_EQ(typed, nullptr);
    Property<float> unbound;
    typed = health;
    // With no reference there is no member whose clone could be sought, so the call returns false
    // and clears the pointer rather than throwing.
    EXPECT_FALSE(MVVMExtensions::TryGetClone(unbound, *clone, typed));
    EXPECT_EQ(typed, nullptr);
}

TEST_F(ExtensionsTest, ComponentsAreReadOutOfComponentProperties) {
    auto* object = Engine::SceneObject::Create("object");
    auto* camera = object->AddComponent<Engine::Camera>();
    auto* image = Engine::SceneObject::Create("image")->AddComponent<Engine::Image>();

    Property<Ref<Engine::Component>> slot;
    // A slot without a member throws. Once a member is bound, an empty slot is an ordinary answer
    // instead: false with a null out value.
    EXPECT_THROW(MVVMExtensions::GetComponent<Engine::Camera>(slot), Engine::NullReferenceError);
    slot.SetReference(Member<ComponentProperty>(model, "Slot", "g-slot"));
    Engine::Camera* found = camera;
    EXPECT_FALSE(MVVMExtensions::TryGetComponent(slot, found)) << "empty";
    EXPECT_EQ(found, nullptr);
    slot.SetValue(Ref<Engine::Component>(camera));
    EXPECT_EQ(MVVMExtensions::GetComponent<Engine::Camera>(slot), camera);
    EXPECT_EQ(MVVMExtensions::GetComponent<Engine::Image>(slot), nullptr) << "not an image";
    EXPECT_TRUE(MVVMExtensions::TryGetComponent(slot, found));
    EXPECT_EQ(found, camera);
    Engine::Destroy(camera);
    // The slot still holds its reference to the camera at this point. After the step the component
    // is gone, and the lookup must notice that although nobody wrote to the slot.
    runtime.Step(0.02f);
    EXPECT_FALSE(MVVMExtensions::TryGetComponent(slot, found)) << "destroyed";

    auto* keeper = Engine::SceneObject::Create("keeper")->AddComponent<Engine::Camera>();
    CollectionProperty<Ref<Engine::Component>> list;
    list.SetReference(Member<ComponentListProperty>(model, "List", "g-list"));
    // Three items of different classes. The camera view has to skip the transform and the image,
    // and the image view further down has to skip the transform and both cameras.
    list.Add(Ref<Engine::Component>(&object->GetTransform()));
    list.Add(Ref<Engine::Component>(keeper));
    list.Add(Ref<Engine::Component>(image));
    // Kept across the Insert below: the same object gives {keeper} first and {second, keeper}
    // afterwards, so it must not be a snapshot.
    const auto cameras = MVVMExtensions::GetComponents<Engine::Camera>(list);
    EXPECT_EQ(std::vector<Engine::Camera*>(cameras.begin(), cameras.end()),
              std::vector<Engine::Camera*>{keeper});
    auto* second = Engine::SceneObject::Create("second")->AddComponent<Engine::Camera>();
    list.Insert(0, Ref<Engine::Component>(second));
    EXPECT_EQ(std::vector<Engine::Camera*>(cameras.begin(), cameras.end()),
              (std::vector<Engine::Camera*>{second, keeper}))
        << "each enumeration walks the list as it is then";
    const auto images = MVVMExtensions::GetComponents<Engine::Image>(list);
    EXPECT_EQ(std::vector<Engine::Image*>(images.begin(), images.end()), std::vector<Engine::Image*>{image});

    auto* readout = Engine::SceneObject::Create("readout")->AddComponent<Readout>();
    // The call goes through the interface, so the helper has to get from the bindable back to the
    // component that implements it.
    IDataModelBindable& bindable = *readout;
    EXPECT_EQ(MVVMExtensions::GetComponent(bindable), readout);
}

TEST_F(ExtensionsTest, AcceptAllEventsChecksTheEventClassByMode) {
    using Mode = AcceptAllEventsAttribute::Mode;
    auto* voidEvent = Member<VoidEvent>(model, "Done", "g-done");
    const Engine::TypeInfo* intEvent = Engine::TypeRegistry::Instance().Find<IntEvent>();
    // Stops the test if the class is not registered, because the whitelist and blacklist cases are
    // built from this descriptor.
    ASSERT_NE(intEvent, nullptr);
    struct Case {
        const char* name;
        AcceptAllEventsAttribute attribute;
        bool intAccepted;
        bool voidAccepted;
    };
    // IntEvent is the one listed class, so the whitelist and blacklist rows mirror each other: the
    // first accepts the int event and refuses the void event, the second does the reverse. An
    // empty whitelist refuses both.
    const Case cases[] = {
        {"all", AcceptAllEventsAttribute(), true, true},
        {"whitelist", AcceptAllEventsAttribute(Mode::Whitelist, {intEvent}), true, false},
        {"blacklist", AcceptAllEventsAttribute(Mode::Blacklist, {intEvent}), false, true},
        {"empty whitelist", AcceptAllEventsAttribute(Mode::Whitelist, {}), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.attribute.IsValidObject(hit), c.intAccepted) << c.name;
        EXPECT_EQ(c.attribute.IsValidObject(voidEvent), c.voidAccepted) << c.name;
        EXPECT_FALSE(c.attribute.IsValidObject(health)) << c.name << ": a property is no event";
        EXPECT_FALSE(c.attribute.IsValidObject(nullptr)) << c.name;
    }
    // A mode outside the enum matters only once the mode is consulted. The event gets that far and
    // throws, while the property is turned down earlier for not being an event.
    const AcceptAllEventsAttribute broken(static_cast<Mode>(7), {});
    EXPECT_THROW(broken.IsValidObject(hit), Engine::OutOfRangeError);
    EXPECT_FALSE(broken.IsValidObject(health));
}

TEST_F(ExtensionsTest, ModelConstraintFindsTheModelByMemberName) {
    auto* panel = Engine::SceneObject::Create("panel")->AddComponent<WidePanel>();
    panel->_dataModel = model;
    EXPECT_EQ(ModelConstraintAttribute::GetModel(ModelConstraintAttribute("_dataModel"), *panel), model)
        << "a field of a base class";
    // An unknown name is reported as not supported, while a known name of the wrong type, as with
    // _count below, is a failed cast. The two cases stay distinguishable by exception type.
    try {
        ModelConstraintAttribute::GetModel(ModelConstraintAttribute("Missing"), *panel);
        FAIL();
    } catch (const Engine::NotSupportedError& e) {
        EXPECT_STREQ(e.what(), " is not supported for ModelConstraintAttribute");
    }
    EXPECT_THROW(ModelConstraintAttribute::GetModel(ModelConstraintAttribute("_count"), *panel),
                 Engine::InvalidCastError);

    // The applicators name their binder's current model.
    auto* root = Engine::SceneObject::Create("root");
    // Inactive while it is assembled, so that the binder is not enabled before its definition and
    // clone flag are set and the readout hangs below it.
    root->SetActive(false);
    auto* binder = root->AddComponent<DataModelBinder>();
    binder->_modelDefinition = model;
    binder->_cloneDefinition = true;
    auto* readout = Engine::SceneObject::Create("readout", root)->AddComponent<Readout>();
    root->SetActive(true);
    runtime.Step(0.02f);
    DataModel* current = binder->CurrentModel();
    // The binder must be on its clone here. If it used the definition itself, the next check could
    // not tell the current model from the authored one.
    ASSERT_NE(current, model);
    // Readout registers no field, so this name has to be found through its reflected base.
    EXPECT_EQ(ModelConstraintAttribute::GetModel(ModelConstraintAttribute("CurrentDataModel"), *readout),
              current);
}

} // namespace
