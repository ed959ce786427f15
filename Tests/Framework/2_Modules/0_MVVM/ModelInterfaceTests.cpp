/*
 * Tests an interface object that presents a data model as a set of typed fields. CacheMembers
 * binds each field to the member whose GUID has a given hash, so the fields follow whichever model
 * is set, be it a clone, a partial model or none. One sample class resolves its fields in its own
 * constructor, the other waits for SetModel. The fixture's model holds a member for each field of
 * the first class, and the tests check both the bindings and the number of logged errors.
 * Serialization of an interface and display names of member classes come last.
 */
#include <fmt/format.h>

#include "MVVMTestSupport.h"

#include "Framework/2_Modules/0_MVVM/Runtime/Members/CustomMemberDisplayName.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Presets/DataModelInterface.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/CollectionProperty.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"

using namespace MVVMTests;
using Tavrin::Core::Runtime::GUIDField;

namespace {

// Computed at compile time from the same GUID texts that the fixture gives its members. If a text
// changes in one place only, the field no longer finds its member.
constexpr std::int32_t HealthHash = GUIDField::StringToHash("g-health");
constexpr std::int32_t HitHash = GUIDField::StringToHash("g-hit");
constexpr std::int32_t ListHash = GUIDField::StringToHash("g-list");
constexpr std::int32_t ScoredHash = GUIDField::StringToHash("g-scored");

// Shaped as a generated interface: it resolves its fields once they exist, at the end of its own
// constructor.
class HudInterface final : public DataModelInterface {
public:
    // Leaves the model unset and resolves nothing, so an object built this way shows exactly what
    // loading put into it.
    HudInterface() = default;
    // The class is final, so this virtual call from a constructor can only reach the override
    // below.
    explicit HudInterface(DataModel* model) : DataModelInterface(model) { CacheMembers(); }

    Property<float> health;
    Event<> hit;
    CollectionProperty<std::int32_t> list;
    Event<std::int32_t> scored;
    int cacheCalls = 0;

    // Makes the protected getter reachable for a test.
    std::string SourceGUID() const { return GetSourceGUID(); }
    // The registered names carry an underscore that the C++ fields lack. They are the keys the
    // serialization test reads and writes in the JSON.
    static void Reflect(Engine::TypeBuilder<HudInterface>& type) {
        type.Name("Tests.HudInterface")
            .Base<DataModelInterface>()
            .Field("_health", &HudInterface::health)
            .Field("_hit", &HudInterface::hit)
            .Field("_list", &HudInterface::list)
            .Field("_scored", &HudInterface::scored);
    }

protected:
    std::string GetSourceGUID() const override { return "hud-model-guid"; }
    void CacheMembers() override {
        // Counts the passes, so a test can tell how often resolving ran and not just whether the
        // fields ended up bound.
        ++cacheCalls;
        CacheMember(health, HealthHash);
        CacheMember(hit, HitHash);
        CacheMember(list, ListHash);
        CacheMember(scored, ScoredHash);
    }
};
ENGINE_REFLECT_MEMBER(HudInterface);

// Leaves resolving to the base alone.
class BaseOnlyInterface final : public DataModelInterface {
public:
    // Makes no CacheMembers call of its own, so health stays unbound until someone calls SetModel.
    explicit BaseOnlyInterface(DataModel* model) : DataModelInterface(model) {}
    Property<float> health;
    int cacheCalls = 0;

protected:
    std::string GetSourceGUID() const override { return {}; }
    void CacheMembers() override {
        ++cacheCalls;
        CacheMember(health, HealthHash);
    }
};

class ModelInterfaceTest : public ModelTest {
protected:
    // CacheMember is given a hash and no name, so the GUID texts here are what ties these members
    // to the fields.
    ModelInterfaceTest() {
        model = Model("Hud");
        healthMember = Member<FloatProperty>(model, "Health", "g-health");
        hitMember = Member<VoidEvent>(model, "Hit", "g-hit");
        listMember = Member<IntCollectionProperty>(model, "List", "g-list");
        scoredMember = Member<IntEvent>(model, "Scored", "g-scored");
    }
    DataModel* model;
    FloatProperty* healthMember;
    VoidEvent* hitMember;
    IntCollectionProperty* listMember;
    IntEvent* scoredMember;
};

TEST_F(ModelInterfaceTest, ConstructedWithAModelEveryFieldIsBoundOnce) {
    HudInterface hud(model);
    EXPECT_EQ(hud.Model(), model);
    EXPECT_EQ(hud.cacheCalls, 1);
    EXPECT_EQ(hud.health.Member(), healthMember);
    EXPECT_EQ(hud.hit.Member(), hitMember);
    EXPECT_EQ(hud.list.Member(), listMember);
    EXPECT_EQ(hud.scored.Member(), scoredMember);
    EXPECT_EQ(hud.SourceGUID(), "hud-model-guid");
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    // The write goes through the field to the member in the model, not to a copy held by the
    // interface.
    hud.health.SetValue(4);
    EXPECT_EQ(healthMember->Value(), 4);
}

// The base constructor runs before the derived fields exist, so it must not try to resolve them.
TEST_F(ModelInterfaceTest, TheBaseConstructorOnlyStoresTheModel) {
    BaseOnlyInterface plain(model);
    EXPECT_EQ(plain.Model(), model);
    EXPECT_EQ(plain.cacheCalls, 0);
    EXPECT_FALSE(plain.health.HasReference());
    // The model is the one already stored, yet the call must resolve all the same. Skipping an
    // unchanged model would leave an interface built like this one unbound.
    plain.SetModel(model);
    EXPECT_EQ(plain.cacheCalls, 1);
    EXPECT_EQ(plain.health.Member(), healthMember);
}

TEST_F(ModelInterfaceTest, AMissingMemberLogsOnceAndLeavesOnlyItsFieldUnbound) {
    // Has a member for each field except the list, so exactly one lookup fails and the other three
    // must still succeed.
    DataModel* partial = Model("Partial");
    FloatProperty* health = Member<FloatProperty>(partial, "Health", "g-health");
    VoidEvent* hit = Member<VoidEvent>(partial, "Hit", "g-hit");
    IntEvent* scored = Member<IntEvent>(partial, "Scored", "g-scored");
    HudInterface hud(partial);
    EXPECT_EQ(hud.health.Member(), health);
    EXPECT_EQ(hud.hit.Member(), hit);
    EXPECT_EQ(hud.scored.Member(), scored);
    EXPECT_FALSE(hud.list.HasReference());
    // A fatal check, because the next statement takes the front of the error list and needs it not
    // to be empty.
    ASSERT_EQ(log.Count(Engine::LogType::Error), 1u);
    // The message identifies the member by its hash, which is all that CacheMember was given, and
    // adds the type of the field that stayed empty.
    EXPECT_EQ(log.Texts(Engine::LogType::Error).front(),
              fmt::format("<b>DataModelInterface</b>: Can't restore reference to member with guid hash {0} "
                          "(Tavrin.MVVM.Runtime.CollectionProperty<Int32>)",
                          ListHash));
}

TEST_F(ModelInterfaceTest, WithoutAModelEveryFieldIsUnboundAndNothingIsLogged) {
    HudInterface unset;
    EXPECT_EQ(unset.cacheCalls, 0);
    HudInterface hud(model);
    // Dropping the model has to clear the fields bound by the constructor, or they would go on
    // pointing at members of the old model.
    hud.SetModel(nullptr);
    EXPECT_FALSE(hud.health.HasReference());
    EXPECT_FALSE(hud.hit.HasReference());
    EXPECT_FALSE(hud.list.HasReference());
    EXPECT_FALSE(hud.scored.HasReference());
    EXPECT_THROW(hud.hit.Invoke(), Engine::NullReferenceError);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    // A destroyed model counts as none.
    DataModel* gone = Model("Gone");
    Member<FloatProperty>(gone, "Health", "g-health");
    hud.SetModel(gone);
    ASSERT_TRUE(hud.health.HasReference());
    // This model has only the health member, so the SetModel above has already logged errors for
    // the absent ones. The final check therefore compares with this count and not with zero.
    const std::size_t errors = log.Count(Engine::LogType::Error);
    runtime.Assets().Remove(gone);
    // Hands the interface its own stored model again after that model was removed. This must
    // unbind health, as a null model would, and add no errors.
    hud.SetModel(hud.Model());
    EXPECT_FALSE(hud.health.HasReference());
    EXPECT_EQ(log.Count(Engine::LogType::Error), errors);
}

TEST_F(ModelInterfaceTest, AMemberOfAnotherKindLeavesTheFieldUnboundWithoutAnError) {
    DataModel* swapped = Model("Swapped");
    // The two GUIDs are exchanged: the float property has the one of the event, and the event has
    // the one of the property. Both lookups meet a member of the wrong kind, which empties the
    // field silently. The two errors counted below belong to list and scored, which have no member
    // here at all.
    Member<FloatProperty>(swapped, "NotAnEvent", "g-hit");
    Member<VoidEvent>(swapped, "NotAProperty", "g-health");
    HudInterface hud(swapped);
    EXPECT_FALSE(hud.hit.HasReference());
    EXPECT_FALSE(hud.health.HasReference());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u) << "only the two absent members are reported";
}

TEST_F(ModelInterfaceTest, SettingACloneRetargetsEveryFieldToTheClone) {
    HudInterface hud(model);
    DataModel* clone = model->Clone();
    hud.SetModel(clone);
    EXPECT_EQ(hud.Model(), clone);
    // The four fields differ in value type but share this base, so one loop can check them all.
    for (const DataModelMemberReference* field : std::initializer_list<const DataModelMemberReference*>{
             &hud.health, &hud.hit, &hud.list, &hud.scored}) {
        ASSERT_TRUE(field->HasReference());
        EXPECT_EQ(dynamic_cast<DataModelMember*>(field->Reference())->Model(), clone);
    }
    hud.health.SetValue(7);
    EXPECT_EQ(healthMember->Value(), 0) << "the authored model is untouched";
}

// Written after resolving; read back as stored, without resolving again.
TEST_F(ModelInterfaceTest, WrittenResolvedAndReadAsStored) {
    HudInterface holder(model);
    // Cleared first, so that the GUID expected in the JSON can only come from a resolve that runs
    // during the write.
    holder.health.SetReference(nullptr);
    nlohmann::json json;
    Engine::WriteContext write;
    Engine::Serializer<HudInterface>::Write(holder, json, write);
    EXPECT_EQ(json["_model"], (nlohmann::json{{"$asset", model->Guid()}}));
    EXPECT_EQ(json["_health"], healthMember->Guid()) << "the before-save hook resolved the field";

    // The model still has a member for this field. If loading resolved the fields against the
    // model, scored would come back bound, so its staying empty shows that the stored null is
    // taken as it is.
    json["_scored"] = nullptr;
    HudInterface loaded;
    Engine::ReadContext read;
    read.resolveAsset = [&](const std::string& guid) { return runtime.Assets().Find(guid); };
    Engine::Serializer<HudInterface>::Read(loaded, json, read);
    // Part of the loading can be deferred into this list, so it has to be run before the loaded
    // object is checked.
    for (auto& fixup : read.fixups) {
        fixup();
    }
    EXPECT_EQ(loaded.Model(), model);
    EXPECT_EQ(loaded.health.Member(), healthMember);
    EXPECT_EQ(loaded.list.Member(), listMember);
    EXPECT_FALSE(loaded.scored.HasReference()) << "loading does not resolve";
    EXPECT_EQ(loaded.cacheCalls, 0);
}

class Shouting final : public DataModelEvent<void> {
public:
    std::type_index GetGenericType() const override { return typeid(void); }
};
TV_MVVM_MEMBER_DISPLAY_NAME(Shouting, "Shout");

TEST(CustomMemberDisplayNameTest, FoundOnlyOnTheClassThatCarriesIt) {
    // The leftover text must be replaced when a name is found. The failed lookup for VoidEvent
    // then has to clear Shout rather than leave it standing.
    std::string name = "stale";
    EXPECT_TRUE(CustomMemberDisplayName::TryGet<Shouting>(name));
    EXPECT_EQ(name, "Shout");
    EXPECT_FALSE(CustomMemberDisplayName::TryGet<VoidEvent>(name));
    EXPECT_EQ(name, "");
    EXPECT_EQ(CustomMemberDisplayName().DisplayName, "");
}

} // namespace
