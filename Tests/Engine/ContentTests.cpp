/*
 * Checks how JSON content becomes reflected objects, assets, templates and scenes, and how a bad
 * file is reported. The types defined here are registered with ENGINE_REFLECT, which is what lets
 * a "$type" in the JSON name them and a field key reach a member. ContentTest loads the runtime's
 * own content first; tests of broken assets read inline JSON or temporary files into a separate
 * AssetDatabase, so their failures stay out of the runtime's assets. Failures are then judged by
 * the return value, by what can still be found and by the text of the captured log, so the wording
 * and paths of the errors are part of what is checked.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "TestSupport.h"

using namespace Engine;

namespace {

// The gap between 0 and 3 is needed: the cases that read 2 or 5 as a Mood expect a refusal because
// no listed value matches.
enum class Mood { Calm = 0, Angry = 3 };
ENGINE_REFLECT(Mood) {
    type.Name("Tests.Mood").Value("Calm", Mood::Calm).Value("Angry", Mood::Angry);
}

struct Stat {
    std::string id;
    // Entries that leave "value" out must keep this 1.5, which the asset test looks for.
    float value = 1.5f;
};
ENGINE_REFLECT(Stat) {
    type.Name("Tests.Stat").Field("id", &Stat::id).Field("value", &Stat::value);
}

class Tuning : public Asset {
public:
    int level = 3;
    std::vector<Stat> stats;
    Tuning* fallback = nullptr;
    // These counters are not registered as fields, so only the hooks below change them, never the
    // JSON.
    int enables = 0, afterLoads = 0;
    void OnAssetEnable() override { ++enables; }
    // Adds 10 when the reference is already resolved and 1 when it is not, so the total tells both
    // how often the hook ran and when. The expected 10 means once, after resolving; 11 would mean
    // one run too early and one on time.
    void OnAfterLoad() override { afterLoads += fallback ? 10 : 1; }
};
ENGINE_REFLECT(Tuning) {
    type.Name("Tests.Tuning")
        .Base<Asset>()
        .Field("level", &Tuning::level)
        .Field("stats", &Tuning::stats)
        .Field("fallback", &Tuning::fallback);
}

struct Shape : Reflectable {
    float size = 1;
};
// Exists to be held through a Shape pointer: the JSON's "$type" has to pick the derived type, and
// both its own field and the inherited size must be filled.
struct Ball : Shape {
    float bounce = 0.5f;
};
ENGINE_REFLECT(Shape) {
    type.Name("Tests.Shape").Base<Reflectable>().Field("size", &Shape::size);
}
ENGINE_REFLECT(Ball) {
    type.Name("Tests.Ball").Base<Shape>().Field("bounce", &Ball::bounce);
}

// Holds one field of each kind the reader is tested on. The defaults matter, since the registry
// test expects 7 and "default" from them, and the one-byte field lets 300 overflow. An asset is
// held by plain pointer and found by GUID, while scene objects and components are held by Ref and
// found by id.
class Everything : public Component {
public:
    bool flag = false;
    int count = 7;
    std::uint8_t small = 1;
    double precise = 0.25;
    std::string text = "default";
    Mood mood = Mood::Calm;
    Vector3 where{1, 2, 3};
    Quaternion turn{1, 0, 0, 0};
    Color tint = Color::White();
    std::vector<int> numbers;
    Stat stat;
    Tuning* tuning = nullptr;
    Ref<SceneObject> target;
    Ref<Everything> peer;
    std::unique_ptr<Shape> shape;
};
// Alias belongs to the field named just before it, so "_oldCount" is a second key for count;
// moving a Field between the two would tie the old name to another member.
ENGINE_REFLECT(Everything) {
    type.Name("Tests.Everything")
        .Base<Component>()
        .Field("_flag", &Everything::flag)
        .Field("_count", &Everything::count)
        .Alias("_oldCount")
        .Field("_small", &Everything::small)
        .Field("_precise", &Everything::precise)
        .Field("_text", &Everything::text)
        .Field("_mood", &Everything::mood)
        .Field("_where", &Everything::where)
        .Field("_turn", &Everything::turn)
        .Field("_tint", &Everything::tint)
        .Field("_numbers", &Everything::numbers)
        .Field("_stat", &Everything::stat)
        .Field("_tuning", &Everything::tuning)
        .Field("_target", &Everything::target)
        .Field("_peer", &Everything::peer)
        .Field("_shape", &Everything::shape);
}

class ContentTest : public EngineTests::RuntimeTest {
protected:
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed load
    // is recorded here and the test body still runs.
    ContentTest() { EXPECT_TRUE(runtime.LoadContent()); }
};

TEST_F(ContentTest, AssetsLoadWithReferencesAndHooks) {
    auto* a = runtime.Assets().Find<Tuning>("tuning-a");
    auto* b = runtime.Assets().Find<Tuning>("tuning-b");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->Name(), "Tuning A");
    EXPECT_EQ(a->level, 9);
    ASSERT_EQ(a->stats.size(), 2u);
    EXPECT_EQ(a->stats[1].id, "hp");
    EXPECT_FLOAT_EQ(a->stats[0].value, 1.5f) << "a missing field keeps its code default";
    EXPECT_EQ(a->fallback, b) << "references resolve whatever the order of the files";
    EXPECT_EQ(a->enables, 1);
    EXPECT_EQ(a->afterLoads, 10);
    EXPECT_EQ(runtime.Assets().FindAll<Tuning>().size(), 2u);
}

TEST_F(ContentTest, SceneFieldsReadEveryKindAndReferencesResolve) {
    Scene s = runtime.LoadScene("Scenes/Fields.json");
    // The last log message is added to the failure text because an invalid scene does not itself
    // say why it failed.
    ASSERT_TRUE(s.IsValid()) << (log.Messages().empty() ? "" : log.Messages().back().message);
    auto roots = s.RootObjects();
    ASSERT_EQ(roots.size(), 2u);
    auto* e = roots[0]->GetComponent<Everything>();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->flag);
    EXPECT_EQ(e->count, 42) << "read through its old name";
    EXPECT_EQ(e->mood, Mood::Angry);
    EXPECT_EQ(e->where, Vector3(4, 5, 6));
    EXPECT_NEAR(glm::angle(e->turn), glm::radians(90.0f), 1e-5);
    EXPECT_EQ(e->tint, Color(1, 0, 0, 1));
    EXPECT_EQ(e->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(e->stat.id, "speed");
    // Compares pointers: the field must refer to the very asset the database holds, not to an
    // equal copy.
    EXPECT_EQ(e->tuning, runtime.Assets().Find<Tuning>("tuning-b"));
    EXPECT_EQ(e->target.Get(), roots[1]->FindChild("Child"));
    EXPECT_EQ(e->peer.Get(), roots[1]->GetComponent<Everything>()) << "an object id names its component";
    // The field is declared as a Shape, so the cast succeeds only if the reader created the type
    // named in the JSON.
    auto* ball = dynamic_cast<Ball*>(e->shape.get());
    ASSERT_NE(ball, nullptr);
    EXPECT_FLOAT_EQ(ball->bounce, 0.9f);
    EXPECT_FLOAT_EQ(ball->size, 2.0f);
    EXPECT_EQ(roots[1]->Layer(), 8);
    EXPECT_FALSE(roots[1]->FindChild("Child")->ActiveSelf());
    EXPECT_EQ(roots[1]->GetTransform().LocalPosition(), Vector3(0, 1, 0));
}

TEST_F(ContentTest, WrittenScenesReadBackTheSame) {
    Scene s = runtime.LoadScene("Scenes/Fields.json");
    ASSERT_TRUE(s.IsValid());
    // The round trip is write, build from what was written, write again, compare. Comparing two
    // written forms avoids depending on how the source file is laid out or which defaults it
    // spells out.
    nlohmann::json first = ContentLoader::WriteScene(s);
    ReadContext ctx;
    // References to assets are looked up in the runtime's database, so the copy shares its assets
    // with the original while its objects are new.
    ctx.resolveAsset = [&](const std::string& g) { return runtime.Assets().Find(g); };
    ReadContext::Scope scope(ctx, "objects");
    auto roots = ContentLoader::BuildObjects(first["objects"], runtime.FindSceneData(s.Handle()), ctx);
    auto& data = *runtime.FindSceneData(s.Handle());
    // BuildObjects hands back the new roots, and the test adds them to the scene's list itself.
    // The scene then holds both the original and the copy.
    data.roots.insert(data.roots.end(), roots.begin(), roots.end());
    runtime.Release(roots);
    // Only the copy's roots are written, wrapped under "objects" to match the shape WriteScene
    // gave. Equality also requires that the ids written for references do not depend on which set
    // of objects is being written.
    nlohmann::json second = nlohmann::json{{"objects", ContentLoader::WriteObjects(roots)}};
    EXPECT_EQ(first, second);
    auto* copy = roots[0]->GetComponent<Everything>();
    EXPECT_EQ(copy->peer.Get(), roots[1]->GetComponent<Everything>()) << "references point into the copy";
}

TEST_F(ContentTest, TemplatesInstantiateWithOverrides) {
    Scene s = runtime.LoadScene("Scenes/Fields.json");
    auto* prefab = runtime.Assets().Find<Prefab>("prefab-crate");
    ASSERT_NE(prefab, nullptr);
    ASSERT_NE(prefab->Root(), nullptr);
    EXPECT_TRUE(prefab->Root()->IsTemplate());
    EXPECT_FALSE(prefab->Root()->ActiveInHierarchy()) << "a template never runs";
    SceneObject* a = runtime.Instantiate(*prefab);
    // A second clone is needed to show that the clones do not share a Lid: each target must lead
    // to the child of its own clone.
    SceneObject* b = runtime.Instantiate(*prefab);
    EXPECT_EQ(a->Name(), "Crate(Clone)");
    auto* ea = a->GetComponent<Everything>();
    EXPECT_EQ(ea->target.Get(), a->FindChild("Lid")) << "a clone's references point into the clone";
    EXPECT_NE(ea->target.Get(), b->FindChild("Lid"));
    EXPECT_TRUE(a->ActiveInHierarchy());
    (void)s;
}

struct BadCase {
    // Serves both as the file name and as the suffix of the test name, so it must be unique and
    // made of letters, digits or underscores.
    const char* name;
    const char* json;
    const char* expected; // fragment of the error
};

class BadContentTest : public ContentTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadContentTest, FailsCleanlyNamingWhereAndWhat) {
    const auto& c = GetParam();
    const auto dir = std::filesystem::temp_directory_path() / "tv_bad_content";
    std::filesystem::create_directories(dir / "Scenes");
    const auto file = dir / "Scenes" / (std::string(c.name) + ".json");
    {
        // The block around this stream closes it, and so flushes the text to disk, before the
        // scene is loaded.
        std::ofstream out(file);
        out << c.json;
    }
    // A refused scene must leave nothing half loaded behind, so the count is compared with the one
    // taken here.
    const std::size_t before = runtime.LoadedScenes().size();
    Scene s = runtime.LoadScene(file.string());
    EXPECT_FALSE(s.IsValid());
    EXPECT_EQ(runtime.LoadedScenes().size(), before);
    // Exactly one error is allowed: a single fault must not set off follow-up messages, and
    // loading the content in the fixture must have logged none.
    ASSERT_EQ(log.Count(LogType::Error), 1u);
    const std::string msg = log.Texts(LogType::Error).front();
    EXPECT_NE(msg.find(c.expected), std::string::npos) << msg;
    EXPECT_NE(msg.find(file.string()), std::string::npos) << msg;
}

// Each case breaks one rule and expects the path of the offending value, built from keys and array
// indexes: "/objects/0/components/0/_numbers/1" is the second number of the first component of the
// first object. Some faults are near misses on purpose. Tests.Tuning is a registered type but an
// asset, 300 is an integer but above the 255 a byte holds, 2 lies between the Mood values 0 and 3,
// and 1e999 is valid JSON syntax but beyond the largest double, about 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadContentTest,
    ::testing::Values(
        BadCase{"malformed", R"({"objects": [ {"name": "x" ]})", "malformed JSON at byte"},
        BadCase{"noObjects", R"({"things": []})", "\"objects\""},
        BadCase{"unknownType", R"({"objects": [{"components": [{"$type": "Nope.Missing"}]}]})",
                "/objects/0/components/0/$type: unknown type \"Nope.Missing\""},
        BadCase{"notAComponent", R"({"objects": [{"components": [{"$type": "Tests.Tuning"}]}]})",
                "is not a component"},
        BadCase{"wrongFieldType",
                R"({"objects": [{"components": [{"$type": "Tests.Everything", "_count": "ten"}]}]})",
                "/objects/0/components/0/_count: expected a number"},
        BadCase{"fraction",
                R"({"objects": [{"components": [{"$type": "Tests.Everything", "_count": 1.5}]}]})",
                "expected an integer"},
        BadCase{"overflow",
                R"({"objects": [{"components": [{"$type": "Tests.Everything", "_small": 300}]}]})",
                "out of range"},
        BadCase{"badEnum",
                R"({"objects": [{"components": [{"$type": "Tests.Everything", "_mood": "Sad"}]}]})",
                "\"Sad\" is not a value of Tests.Mood"},
        BadCase{"danglingRef",
                R"({"objects": [{"components": [{"$type": "Tests.Everything", "_target": "ghost"}]}]})",
                "/objects/0/components/0/_target: no object or component with id \"ghost\""},
        BadCase{"missingAsset",
                R"({"objects": [{"components": [{"$type": "Tests.Everything", "_tuning": "nope"}]}]})",
                "no asset with GUID nope"},
        BadCase{
            "wrongPolymorph",
            R"({"objects": [{"components": [{"$type": "Tests.Everything", "_shape": {"$type": "Tests.Stat"}}]}]})",
            "is not a Tests.Shape"},
        BadCase{"badVector", R"({"objects": [{"position": [1, 2]}]})",
                "/objects/0/position: expected an array of 3"},
        BadCase{"duplicateId", R"({"objects": [{"id": "a"}, {"id": "a"}]})", "used twice"},
        BadCase{"numberBeyondDouble",
                R"({"objects": [{"components": [{"$type": "Tests.Everything", "_precise": -1e400}]}]})",
                "/objects/0/components/0/_precise: a number too large to hold"},
        BadCase{"numberBeyondDoubleInAList",
                R"({"objects": [{"components": [{"$type": "Tests.Everything", "_numbers": [1, 1e999]}]}]})",
                "/objects/0/components/0/_numbers/1: a number too large to hold"},
        BadCase{"enumNumberOutOfRange",
                R"({"objects": [{"components": [{"$type": "Tests.Everything", "_mood": 2}]}]})",
                "/objects/0/components/0/_mood: 2 is not a value of Tests.Mood"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContentTest, ABadAssetFileIsReportedAndTheOthersStillLoad) {
    AssetDatabase db;
    // Each pair is a file name and its parsed JSON; the name is what the errors begin with. One
    // bad file makes the result false, but the good one must still be found afterwards. The
    // duplicate comes after good.json, so it is the later claim on g1 that is refused.
    bool ok = db.LoadJson(
        {{"good.json", nlohmann::json::parse(R"({"$type": "Tests.Tuning", "guid": "g1"})")},
         {"bad.json", nlohmann::json::parse(R"({"$type": "Tests.Tuning", "guid": "g2", "level": []})")},
         {"dup.json", nlohmann::json::parse(R"({"$type": "Tests.Tuning", "guid": "g1"})")},
         {"alien.json", nlohmann::json::parse(R"({"$type": "Evil.Thing", "guid": "g3"})")}});
    EXPECT_FALSE(ok);
    EXPECT_NE(db.Find("g1"), nullptr);
    EXPECT_EQ(db.Find("g2"), nullptr);
    EXPECT_EQ(db.Find("g3"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "bad.json: /level: expected a number"));
    EXPECT_TRUE(log.Contains(LogType::Error, "dup.json: /guid: the GUID g1 is already used"));
    EXPECT_TRUE(log.Contains(LogType::Error, "unknown asset type \"Evil.Thing\""));
}

// Described middle first, then the leaf, then the root: the leaf was finalised over a middle that
// did not yet have the root's fields.
struct ChainRoot : Reflectable {
    int rootValue = 0;
};
struct ChainMiddle : ChainRoot {
    int middleValue = 0;
};
struct ChainLeaf : ChainMiddle {
    int leafValue = 0;
};
// The order of these three blocks is the case under test. This one names ChainRoot as its base
// before ChainRoot has been described, so sorting them from root to leaf would leave the test
// passing without checking anything.
ENGINE_REFLECT(ChainMiddle) {
    type.Name("Tests.ChainMiddle").Base<ChainRoot>().Field("middleValue", &ChainMiddle::middleValue);
}
ENGINE_REFLECT(ChainLeaf) {
    type.Name("Tests.ChainLeaf").Base<ChainMiddle>().Field("leafValue", &ChainLeaf::leafValue);
}
ENGINE_REFLECT(ChainRoot) {
    type.Name("Tests.ChainRoot").Field("rootValue", &ChainRoot::rootValue);
}

TEST(TypeRegistryTest, EveryLevelOfABaseChainDescribedOutOfOrderGetsAllInheritedFields) {
    const TypeInfo* leaf = TypeRegistry::Instance().FindByName("Tests.ChainLeaf");
    ASSERT_NE(leaf, nullptr);
    std::vector<std::string> names;
    for (const FieldInfo& f : leaf->Fields()) {
        names.push_back(f.name);
    }
    // Inherited fields come first, from the root down, whatever the order of description.
    EXPECT_EQ(names, (std::vector<std::string>{"rootValue", "middleValue", "leafValue"}));
    EXPECT_TRUE(leaf->IsAssignableTo<ChainRoot>());
    // Writing through the address found by field name and reading the member back shows that an
    // inherited field's location is right inside the most derived object, not just that its name
    // is listed.
    ChainLeaf object;
    *static_cast<int*>(leaf->FindField("rootValue")->Address(&object)) = 5;
    EXPECT_EQ(object.rootValue, 5);
}

TEST(TypeRegistryTest, NamesBasesFieldsAndDefaults) {
    auto& reg = TypeRegistry::Instance();
    const TypeInfo* e = reg.FindByName("Tests.Everything");
    ASSERT_NE(e, nullptr);
    // The registered name is split at the dot: "Tests.Everything" has the name Everything and the
    // namespace Tests.
    EXPECT_EQ(e->Name(), "Everything");
    EXPECT_EQ(e->Namespace(), "Tests");
    EXPECT_TRUE(e->IsAssignableTo<Component>());
    EXPECT_FALSE(e->IsAssignableTo<Asset>());
    // The alias must give the same FieldInfo, not a second entry for the same member.
    EXPECT_EQ(e->FindField("_oldCount"), e->FindField("_count"));
    // Defaults come from the member initialisers of Everything, not from any content file.
    EXPECT_EQ(e->Defaults()["_count"], 7);
    EXPECT_EQ(e->Defaults()["_text"], "default");
    const TypeInfo* ball = reg.FindByName("Tests.Ball");
    ASSERT_NE(ball, nullptr);
    ASSERT_EQ(ball->Fields().size(), 2u) << "base fields come first";
    EXPECT_EQ(ball->Fields()[0].name, "size");
    // The second argument narrows the search to a module, so a name that exists elsewhere is not
    // found.
    EXPECT_EQ(reg.FindByName("Tests.Ball", "OtherModule"), nullptr);
    EXPECT_EQ(reg.FindByName("std.string"), nullptr) << "only registered types are found by name";
    EXPECT_EQ(reg.Get<Mood>().EnumValueOf("Angry"), 3);
}

} // namespace

namespace {

class Holder : public Asset {
public:
    // Refers to a template's root object; the JSON gives it as {"$asset": guid}, naming the Prefab
    // rather than an object id.
    Ref<Engine::SceneObject> templateRoot;
    Tuning* tuning = nullptr;
};
ENGINE_REFLECT(Holder) {
    type.Name("Tests.Holder")
        .Base<Asset>()
        .Field("templateRoot", &Holder::templateRoot)
        .Field("tuning", &Holder::tuning);
}

TEST_F(ContentTest, TemplateReferencesResolveInAnyFileOrderAndReferencesToFailedAssetsReadAsNoneCopiesToo) {
    // Four files cover the orders that matter. In a.json both holders refer to "bad" before c.json
    // fails to load it, and "h" also needs the template from the later b.json. In d.json "outer"
    // is listed before the "inner" it is built on, so the reference to "bad" reaches it as a copy.
    AssetDatabase db;
    bool ok = db.LoadJson(
        {{"a.json", nlohmann::json::parse(R"({"assets": [
              {"$type": "Tests.Holder", "guid": "h", "templateRoot": {"$asset": "p"}, "tuning": "bad"},
              {"$type": "Tests.Holder", "guid": "early", "tuning": "bad"}]})")},
         {"b.json",
          nlohmann::json::parse(R"({"$type": "Engine.Prefab", "guid": "p", "root": {"name": "Shell"}})")},
         {"c.json", nlohmann::json::parse(R"({"$type": "Tests.Tuning", "guid": "bad", "level": "x"})")},
         // A template holding the reference, and one built on it that copies it while read.
         {"d.json", nlohmann::json::parse(R"({"assets": [
              {"$type": "Engine.Prefab", "guid": "outer", "root": {"name": "Outer", "children": [{"prefab": "inner"}]}},
              {"$type": "Engine.Prefab", "guid": "inner",
               "root": {"name": "Inner", "components": [{"$type": "Tests.Everything", "_tuning": "bad"}]}}]})")}});
    EXPECT_FALSE(ok);
    auto* holder = db.Find<Holder>("h");
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(holder->templateRoot.Get(), nullptr);
    EXPECT_EQ(holder->templateRoot->Name(), "Shell");
    // From here on, holders of the failed asset must have been cleared; a pointer left in place
    // would refer to something the database no longer lists.
    EXPECT_EQ(db.Find("bad"), nullptr) << "a failed asset leaves the index";
    // Whether read before its target failed (the first, which names no template) or after it.
    for (const char* guid : {"early", "h"}) {
        SCOPED_TRACE(guid);
        EXPECT_EQ(db.Find<Holder>(guid)->tuning, nullptr);
    }
    // Each reference is reported at the place that holds it, not at the file that failed, so two
    // holders of one failed asset give two messages.
    for (const char* place : {"a.json: /assets/0/tuning", "a.json: /assets/1/tuning"}) {
        EXPECT_TRUE(log.Contains(
            LogType::Error, std::string(place) + ": the asset bad did not load; the reference reads as none"))
            << place << ::testing::PrintToString(log.Texts(LogType::Error));
    }
    for (const char* guid : {"inner", "outer"}) {
        SCOPED_TRACE(guid);
        SceneObject* root = db.Find<Prefab>(guid)->Root();
        ASSERT_NE(root, nullptr);
        // For "inner" the component sits on the root itself; for "outer" it sits on the first
        // child, which is the instance of "inner".
        SceneObject* inner = root->Name() == "Inner" ? root : root->Children().front();
        EXPECT_EQ(inner->GetComponent<Everything>()->tuning, nullptr);
    }
    // Path /assets/0 is "outer", so this message is about the copied reference. The object name is
    // given because the JSON of "outer" has no such field to point to.
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "d.json: /assets/0 (object \"Inner\"): Tests.Everything._tuning: the "
                             "asset bad did not load; the reference reads as none"))
        << ::testing::PrintToString(log.Texts(LogType::Error));
    ASSERT_NE(db.FindFailed("bad"), nullptr) << "still allocated, for what copied a reference to it";
}

// A template whose component names another template's root, the named one in a later file.
TEST_F(ContentTest, ATemplateNamingAnotherTemplateResolvesWhateverTheFileOrder) {
    // Here outer is read while nothing named inner exists yet, so its reference has to wait until
    // b.json has been read.
    AssetDatabase db;
    const bool ok =
        db.LoadJson({{"a.json", nlohmann::json::parse(R"({"$type": "Engine.Prefab", "guid": "outer",
             "root": {"name": "Outer", "components": [{"$type": "Tests.Everything", "_target": {"$asset": "inner"}}]}})")},
                     {"b.json", nlohmann::json::parse(R"({"$type": "Engine.Prefab", "guid": "inner",
             "root": {"name": "Inner"}})")}});
    EXPECT_TRUE(ok);
    auto* outer = db.Find<Prefab>("outer");
    auto* inner = db.Find<Prefab>("inner");
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(inner, nullptr);
    // The reference leads to the other template's own root, not to an instance of it as a "prefab"
    // child would.
    EXPECT_EQ(outer->Root()->GetComponent<Everything>()->target.Get(), inner->Root());
}

} // namespace

// A program without an area still reads the rest of the content: what names an asset of a type it
// lacks reads as none (a list leaves it out), while a GUID that names nothing at all stays an error.
class Roster : public Asset {
public:
    // A list cannot keep a gap as a null entry here: elements that read as none are dropped and
    // the rest keep their order.
    std::vector<Tuning*> members;
};
ENGINE_REFLECT(Roster) {
    type.Name("Tests.Roster").Base<Asset>().Field("members", &Roster::members);
}

TEST_F(ContentTest, AReferenceToAnAssetOfAnUnknownTypeReadsAsNone) {
    AssetDatabase db;
    // The result is false because alien.json and lost.json fail, yet user.json and roster.json
    // must load although they refer to "alien".
    EXPECT_FALSE(db.LoadJson(
        {{"alien.json", nlohmann::json::parse(R"({"$type": "Evil.Thing", "guid": "alien"})")},
         {"user.json",
          nlohmann::json::parse(R"({"$type": "Tests.Tuning", "guid": "user", "fallback": "alien"})")},
         {"roster.json",
          nlohmann::json::parse(
              R"({"$type": "Tests.Roster", "guid": "roster", "members": ["user", "alien", "user"]})")},
         {"lost.json",
          nlohmann::json::parse(R"({"$type": "Tests.Tuning", "guid": "lost", "fallback": "nowhere"})")}}));
    auto* user = db.Find<Tuning>("user");
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->fallback, nullptr);
    auto* roster = db.Find<Roster>("roster");
    ASSERT_NE(roster, nullptr);
    // Three entries become two: "alien" is left out, and the repeated "user" is kept twice.
    EXPECT_EQ(roster->members, (std::vector<Tuning*>{user, user}));
    // Unlike "alien", the GUID "nowhere" belongs to no file at all, so the asset that names it
    // fails as a whole.
    EXPECT_EQ(db.Find("lost"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "unknown asset type \"Evil.Thing\""));
    EXPECT_TRUE(log.Contains(LogType::Error, "no asset with GUID nowhere"));
}

namespace {
// {"children": [{"children": [ ... {} ... ]}]} with depth objects.
std::string NestedObject(int depth) {
    std::string out;
    // The loop opens depth - 1 objects and the one below closes as many, so depth 3 gives two
    // wrappers around a final "{}", and depth 1 or less gives just "{}". Plain loops let a depth
    // of 100000 be built without using up the stack.
    for (int i = 1; i < depth; ++i) {
        out += R"({"name": "n", "children": [)";
    }
    out += "{}";
    for (int i = 1; i < depth; ++i) {
        out += "]}";
    }
    return out;
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream is destroyed at the end of the statement, so the file is complete when
    // the function returns.
    std::ofstream(file) << text;
}
} // namespace

TEST_F(ContentTest, ContentNestedBeyondTheLimitFailsThatFileAloneNamingIt) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("tv_deep_content_" + std::to_string(::getpid()));
    // Clears what an earlier run that stopped midway may have left under the same process id,
    // since LoadFolder would read those files too.
    std::filesystem::remove_all(dir);
    WriteText(dir / "good.json", R"({"$type": "Tests.Tuning", "guid": "good", "level": 4})");
    WriteText(dir / "deep.json",
              R"({"$type": "Engine.Prefab", "guid": "deep", "root": )" + NestedObject(100000) + "}");
    WriteText(dir / "Scenes" / "Deep.json", R"({"objects": [)" + NestedObject(100000) + "]}");

    AssetDatabase db;
    EXPECT_FALSE(db.LoadFolder(dir));
    ASSERT_NE(db.Find<Tuning>("good"), nullptr);
    EXPECT_EQ(db.Find<Tuning>("good")->level, 4);
    EXPECT_EQ(db.Find("deep"), nullptr);
    // The one error is about deep.json: Scenes/Deep.json lies in the same folder and is just as
    // deep, but LoadFolder must not report it.
    ASSERT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_THAT(log.Texts(LogType::Error).front(),
                ::testing::AllOf(::testing::HasSubstr((dir / "deep.json").string() + ": /root/children/0/"),
                                 ::testing::HasSubstr("nested deeper than 512 levels")));

    // Without this the error from deep.json would be counted again with that of the scene.
    log.Clear();
    const std::size_t before = runtime.LoadedScenes().size();
    EXPECT_FALSE(runtime.LoadScene((dir / "Scenes" / "Deep.json").string()).IsValid());
    EXPECT_EQ(runtime.LoadedScenes().size(), before);
    ASSERT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_THAT(log.Texts(LogType::Error).front(),
                ::testing::HasSubstr((dir / "Scenes" / "Deep.json").string() + ": /objects/0/children/0/"));
    std::filesystem::remove_all(dir);
}

TEST_F(ContentTest, ObjectHierarchiesDeeperThanTheLimitFailIncludingThoseTemplatesStack) {
    struct Case {
        const char* name;
        std::string json;
        const char* expected;
    };
    // At 200 levels this template is within the limit by itself and loads in every case; only
    // stacking it goes too far.
    const std::string tall =
        R"({"$type": "Engine.Prefab", "guid": "tall", "root": )" + NestedObject(200) + "}";
    const Case cases[] = {
        {"tooTall", R"({"$type": "Engine.Prefab", "guid": "x", "root": )" + NestedObject(257) + "}",
         "objects nested deeper than 256 levels"},
        // 100 levels above an instance of a 200-level template.
        {"stacked",
         R"({"$type": "Engine.Prefab", "guid": "x", "root": )" +
             [] {
                 std::string inner = NestedObject(100);
                 // The only "{}" in the text is the innermost object, so this turns level 100 into
                 // the instance. The template's 200 levels then hang below 99 others, and 99 + 200
                 // = 299 is over 256.
                 inner.replace(inner.find("{}"), 2, R"({"prefab": "tall"})");
                 return inner;
             }() +
             "}",
         "the template's objects would nest deeper than 256 levels"},
        {"fits", R"({"$type": "Engine.Prefab", "guid": "x", "root": )" + NestedObject(256) + "}", nullptr},
    };
    // The cases sit on both sides of the limit: 257 objects fail and 256 load. Each object brings
    // a children array with it except the last, so the JSON of "fits" is 1 + 256 + 255 = 512
    // levels deep.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        AssetDatabase db;
        const bool ok = db.LoadJson({{"tall.json", nlohmann::json::parse(tall)},
                                     {std::string(c.name) + ".json", nlohmann::json::parse(c.json)}});
        ASSERT_NE(db.Find<Prefab>("tall"), nullptr);
        // A null expectation marks the case that has to load.
        if (!c.expected) {
            EXPECT_TRUE(ok);
            EXPECT_NE(db.Find<Prefab>("x"), nullptr);
            continue;
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(db.Find("x"), nullptr);
        ASSERT_EQ(log.Count(LogType::Error), 1u);
        EXPECT_THAT(log.Texts(LogType::Error).front(),
                    ::testing::AllOf(::testing::HasSubstr(std::string(c.name) + ".json: /root/children/0/"),
                                     ::testing::HasSubstr(c.expected)));
    }
}

TEST_F(ContentTest, AFixedTimeStepOfZeroOrBelowIsRefusedNamingTheSetting) {
    // The values are pasted into the JSON as they stand, so the escaped quotes make the last one a
    // string, a wrong type rather than a wrong number.
    for (const char* value : {"0", "-0.02", "\"fast\""}) {
        SCOPED_TRACE(value);
        const auto dir =
            std::filesystem::temp_directory_path() / ("tv_step_content_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        WriteText(dir / "Project.json",
                  std::string(R"({"buildScenes": ["Scenes/A.json"], "fixedDeltaTime": )") + value + "}");
        RuntimeSettings settings;
        settings.contentRoot = dir;
        // Declared before the second runtime so that it is in place for all that runtime logs and
        // is destroyed after it.
        LogCapture capture;
        // A runtime of its own is needed because the fixture's has already loaded its content from
        // another root.
        Runtime other(settings);
        EXPECT_FALSE(other.LoadContent());
        EXPECT_FLOAT_EQ(other.TimeData().fixedDelta, 0.02f) << "the default step stays";
        EXPECT_TRUE(
            capture.Contains(LogType::Error, (dir / "Project.json").string() + ": /fixedDeltaTime: "));
        std::filesystem::remove_all(dir);
    }
}

namespace {
// Only a ContentError counts as a refusal; an exception of another type passes through and fails
// the test.
template <typename F>
bool Throws(F f) {
    try {
        f();
    } catch (const ContentError&) {
        return true;
    }
    return false;
}

// Each value but None is a single bit, so sums of them are valid: 3 is Left with Right.
enum class Sides { None = 0, Left = 1, Right = 2, Top = 4 };
ENGINE_REFLECT(Sides) {
    type.Name("Tests.Sides")
        .Flags()
        .Value("None", Sides::None)
        .Value("Left", Sides::Left)
        .Value("Right", Sides::Right)
        .Value("Top", Sides::Top);
}
} // namespace

TEST(EnumReadTest, ANumberMustBeAListedValueOrForFlagsACombinationOfListedBits) {
    struct Case {
        const char* json;
        bool mood;  // read as Tests.Mood (0, 3)
        bool sides; // read as Tests.Sides (flags 1, 2, 4)
    };
    // As flags, 5 is 1 + 4 and 7 is 1 + 2 + 4, while 8 is a bit nobody listed. -1 would have every
    // bit set, the listed ones included, and must still be refused. The last number is 2^64 - 1,
    // which would turn into -1 if it were squeezed into a signed 64-bit integer, so it checks the
    // unsigned end of the range.
    const Case cases[] = {{"0", true, true},
                          {"3", true, true},
                          {"5", false, true},
                          {"7", false, true},
                          {"8", false, false},
                          {"-1", false, false},
                          {"18446744073709551615", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        ReadContext ctx;
        Mood mood{};
        Sides sides{};
        const auto j = nlohmann::json::parse(c.json);
        // Reading succeeds when nothing is thrown, hence the negation; the same JSON is read as
        // both enums to set the two rules side by side.
        EXPECT_EQ(c.mood, !Throws([&] { Serializer<Mood>::Read(mood, j, ctx); }));
        EXPECT_EQ(c.sides, !Throws([&] { Serializer<Sides>::Read(sides, j, ctx); }));
    }
}
