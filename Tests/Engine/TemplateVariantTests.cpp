/*
 * Loads prefab templates from in-memory JSON and checks how a variant takes over its base, applies
 * overrides and reports faults. Most tests pass a set of named documents to LoadJson, then either
 * inspect the resulting objects or look for the error text in the captured log. Chains of
 * generated templates separate two kinds of link: building on another template, which has a depth
 * limit, and merely referring to one, which does not. The parameterised cases at the end each
 * break one rule of the override syntax and expect the base to survive.
 */
#include <gmock/gmock.h>

#include "TestSupport.h"

using namespace Engine;

namespace {

// Carries a number, a text and a reference, so that a test can tell whether a value came from an
// override, from the base template or from the defaults here.
class VariantGear : public Component {
public:
    // The default shows through where the JSON gives no "_power", as on the Hand object of the
    // base.
    int power = 1;
    std::string label = "base";
    Ref<SceneObject> target;
};
// The strings given here are the keys that the JSON below uses and that the error messages quote,
// so renaming one means changing both.
ENGINE_REFLECT(VariantGear) {
    type.Name("Tests.VariantGear")
        .Base<Component>()
        .Field("_power", &VariantGear::power)
        .Field("_label", &VariantGear::label)
        .Field("_target", &VariantGear::target);
}

// A base template (a root component with one on a grandchild) and a variant built on it.
constexpr const char* kBase = R"({"$type": "Engine.Prefab", "guid": "base", "root": {"name": "Base",
    "components": [{"$type": "Tests.VariantGear", "_power": 2, "_label": "root"}],
    "children": [{"name": "Arm", "children": [{"name": "Hand",
        "components": [{"$type": "Tests.VariantGear", "_label": "hand"}]}]}]}})";

class TemplateVariantTest : public EngineTests::RuntimeTest {
protected:
    // Loads the base and the variant in one call. The result is false if the variant fails, even
    // though the base can still be found afterwards.
    bool Load(const char* variant) {
        return runtime.Assets().LoadJson(
            {{"base.json", nlohmann::json::parse(kBase)}, {"variant.json", nlohmann::json::parse(variant)}});
    }
};

TEST_F(TemplateVariantTest, OverridesRewriteOnlyTheGivenFieldsOfTheInstanceAndLeaveTheBaseAlone) {
    ASSERT_TRUE(Load(R"({"$type": "Engine.Prefab", "guid": "variant", "root": {"prefab": "base",
        "name": "Variant",
        "overrides": [{"$type": "Tests.VariantGear", "_power": 9, "_target": "marker"},
                      {"$type": "Tests.VariantGear", "$path": "Arm/Hand", "enabled": false, "_power": 5}],
        "children": [{"name": "Marker", "id": "marker"}]}})"));
    // The base is instantiated after the variant, so an override that had leaked into the base
    // template would show in the last checks of this test.
    SceneObject* variant = runtime.Instantiate(*runtime.Assets().Find<Prefab>("variant"));
    SceneObject* base = runtime.Instantiate(*runtime.Assets().Find<Prefab>("base"));

    auto* root = variant->GetComponent<VariantGear>();
    EXPECT_EQ(root->power, 9);
    EXPECT_EQ(root->label, "root") << "fields the override does not name keep the base's values";
    // The id "marker" belongs to a child that only the variant adds, so the override must be
    // resolved after that child is known.
    EXPECT_EQ(root->target.Get(), variant->FindChild("Marker"))
        << "references resolve among the variant's ids";
    auto* hand = variant->FindChild("Arm/Hand")->GetComponent<VariantGear>();
    EXPECT_EQ(hand->power, 5);
    EXPECT_EQ(hand->label, "hand");
    EXPECT_FALSE(hand->Enabled());

    EXPECT_EQ(base->GetComponent<VariantGear>()->power, 2);
    // The base JSON sets no "_power" on Hand, so 1 is the member's default; the variant's 5 must
    // not appear here.
    EXPECT_EQ(base->FindChild("Arm/Hand")->GetComponent<VariantGear>()->power, 1);
    EXPECT_TRUE(base->FindChild("Arm/Hand")->GetComponent<VariantGear>()->Enabled());
}

TEST_F(TemplateVariantTest, AVariantMayComeBeforeItsBaseAndABrokenBaseNamesItsFaultInTheVariantsError) {
    constexpr const char* variant =
        R"({"$type": "Engine.Prefab", "guid": "variant", "root": {"prefab": "base", "name": "Variant"}})";
    // The variant is listed first, so its base is not yet loaded when the list is read in order.
    ASSERT_TRUE(runtime.Assets().LoadJson(
        {{"variant.json", nlohmann::json::parse(variant)}, {"base.json", nlohmann::json::parse(kBase)}}));
    SceneObject* built = runtime.Instantiate(*runtime.Assets().Find<Prefab>("variant"));
    EXPECT_EQ(built->FindChild("Arm/Hand")->GetComponent<VariantGear>()->label, "hand");

    // A separate database is used because the runtime's own already holds the guids "variant" and
    // "base" from the first half.
    AssetDatabase db;
    constexpr const char* brokenBase = R"({"$type": "Engine.Prefab", "guid": "base", "root": {
        "components": [{"$type": "Nope.Missing"}]}})";
    EXPECT_FALSE(db.LoadJson({{"variant.json", nlohmann::json::parse(variant)},
                              {"base.json", nlohmann::json::parse(brokenBase)}}));
    EXPECT_EQ(db.Find("variant"), nullptr);
    // The variant's error contains the base's whole error, file name and JSON path included, so
    // the real cause can be found from the variant alone.
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "variant.json: /root/prefab: the template base did not load: base.json: "
                             "/root/components/0/$type: unknown type \"Nope.Missing\""));
    // The shortest possible cycle: one template that names itself as its base.
    const char* selfMade = R"({"$type": "Engine.Prefab", "guid": "loop", "root": {"prefab": "loop"}})";
    EXPECT_FALSE(db.LoadJson({{"loop.json", nlohmann::json::parse(selfMade)}}));
    EXPECT_TRUE(
        log.Contains(LogType::Error, "loop.json: /root/prefab: the template loop is built on itself"));
}

TEST_F(TemplateVariantTest, TemplatesBuiltOnEachOtherFailByNameInsteadOfLooping) {
    EXPECT_FALSE(runtime.Assets().LoadJson(
        {{"a.json",
          nlohmann::json::parse(R"({"$type": "Engine.Prefab", "guid": "a", "root": {"prefab": "b"}})")},
         {"b.json",
          nlohmann::json::parse(R"({"$type": "Engine.Prefab", "guid": "b", "root": {"prefab": "a"}})")}}));
    EXPECT_EQ(runtime.Assets().Find("a"), nullptr);
    EXPECT_EQ(runtime.Assets().Find("b"), nullptr);
    // Loading a needs b, and b needs a, which is still being built. The cycle is therefore
    // reported in b.json, where it closes, and a.json reports only that its base did not load.
    EXPECT_TRUE(log.Contains(LogType::Error, "b.json: /root/prefab: the template a is built on itself"));
    EXPECT_TRUE(log.Contains(LogType::Error, "a.json: /root/prefab: the template b did not load"));
}

// Templates t0..t(n-1), each root made by `root(i)` (the last one gets i == n - 1).
template <typename F>
std::vector<std::pair<std::string, nlohmann::json>> Chain(int n, F root) {
    std::vector<std::pair<std::string, nlohmann::json>> files;
    for (int i = 0; i < n; ++i) {
        // File name and guid share the index, so root(i) can point at its neighbour as t(i + 1).
        // Braced pairs that start with a string become a JSON object.
        nlohmann::json j = {{"$type", "Engine.Prefab"}, {"guid", fmt::format("t{0}", i)}, {"root", root(i)}};
        files.emplace_back(fmt::format("t{0}.json", i), std::move(j));
    }
    return files;
}

TEST_F(TemplateVariantTest, TemplatesBuiltOnTemplatesStopAtTheDepthLimitInsteadOfRunningOutOfStack) {
    // Each template is built on the next and the last is a plain object: for n = 3, t0 is built on
    // t1, t1 on t2, and t2 is named "Leaf".
    auto builtOnTheNext = [](int n) {
        return Chain(n, [n](int i) {
            return i + 1 < n ? nlohmann::json{{"prefab", fmt::format("t{0}", i + 1)}}
                             : nlohmann::json{{"name", "Leaf"}};
        });
    };
    AssetDatabase shallow;
    // A chain of exactly MaxTemplateDepth templates must still load, which fixes the limit as
    // inclusive.
    EXPECT_TRUE(shallow.LoadJson(builtOnTheNext(ContentLoader::MaxTemplateDepth)));
    // No template but the last gives a name, so "Leaf" on t0 proves that the name came down the
    // whole chain.
    EXPECT_EQ(shallow.Find<Prefab>("t0")->Root()->Name(), "Leaf");

    AssetDatabase deep;
    EXPECT_FALSE(deep.LoadJson(builtOnTheNext(20000)));
    EXPECT_EQ(deep.Find("t0"), nullptr);
    EXPECT_TRUE(
        log.Contains(LogType::Error, fmt::format("/root/prefab: templates are built on templates more "
                                                 "than {0} deep",
                                                 ContentLoader::MaxTemplateDepth)));
}

// Here the templates are linked by a reference in a component field and not by "prefab". Such
// links do not count towards the template depth, so a chain of 20000, the length refused above,
// has to load.
TEST_F(TemplateVariantTest, ALongChainOfTemplatesNamingTheNextOnesObjectsLoadsInAnyOrder) {
    constexpr int n = 20000;
    auto files = Chain(n, [](int i) {
        nlohmann::json root = {{"name", fmt::format("T{0}", i)}};
        if (i + 1 < n) {
            // The outermost braces hold one object and not a key with its value, so they make an
            // array with a single component.
            root["components"] = {
                {{"$type", "Tests.VariantGear"}, {"_target", {{"$asset", fmt::format("t{0}", i + 1)}}}}};
        }
        return root;
    });
    AssetDatabase db;
    EXPECT_TRUE(db.LoadJson(files));
    // The field refers to a scene object while the JSON names a template, so the reference must
    // resolve to the root object of that template itself, not to a copy.
    EXPECT_EQ(db.Find<Prefab>("t0")->Root()->GetComponent<VariantGear>()->target.Get(),
              db.Find<Prefab>("t1")->Root());
}

// One faulty variant: name becomes the test's suffix, root is JSON text for the "root" value, and
// expected is a part of the error that must be logged.
struct BadVariant {
    const char* name;
    const char* root;
    const char* expected;
};

class BadTemplateVariantTest : public TemplateVariantTest,
                               public ::testing::WithParamInterface<BadVariant> {};

TEST_P(BadTemplateVariantTest, FailsNamingWhereAndKeepsTheBase) {
    // The case's root is pasted in as raw JSON, and the closing brace added at the end completes
    // the document.
    const std::string variant =
        std::string(R"({"$type": "Engine.Prefab", "guid": "variant", "root": )") + GetParam().root + "}";
    EXPECT_FALSE(Load(variant.c_str()));
    EXPECT_EQ(runtime.Assets().Find<Prefab>("variant"), nullptr);
    // A failing variant must not take down the valid base loaded in the same call.
    EXPECT_NE(runtime.Assets().Find<Prefab>("base"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, GetParam().expected)) << GetParam().expected;
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique, which a new case's name has to respect.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadTemplateVariantTest,
    ::testing::Values(
        BadVariant{"noSuchComponent", R"({"prefab": "base", "overrides": [{"$type": "Engine.Rigidbody"}]})",
                   "/root/overrides/0/$type: the template's object has no \"Engine.Rigidbody\" to override"},
        BadVariant{"unknownType", R"({"prefab": "base", "overrides": [{"$type": "Nope.Missing"}]})",
                   "has no \"Nope.Missing\" to override"},
        BadVariant{"noSuchPath",
                   R"({"prefab": "base", "overrides": [{"$type": "Tests.VariantGear", "$path": "Leg"}]})",
                   "/root/overrides/0/$path: the template has no object \"Leg\""},
        BadVariant{"notAnInstance", R"({"overrides": []})",
                   "/root/overrides: only a template instance has overrides"},
        BadVariant{"notAnArray", R"({"prefab": "base", "overrides": {}})", "expected an array of overrides"},
        BadVariant{"unknownField",
                   R"({"prefab": "base", "overrides": [{"$type": "Tests.VariantGear", "_powr": 9}]})",
                   "/root/overrides/0/_powr: \"Tests.VariantGear\" has no field \"_powr\" to override"},
        BadVariant{"misspelledPath",
                   R"({"prefab": "base", "overrides": [{"$type": "Tests.VariantGear", "$pth": "Arm/Hand"}]})",
                   "/root/overrides/0/$pth: \"Tests.VariantGear\" has no field \"$pth\" to override"},
        BadVariant{"notAComponent", R"({"prefab": "base", "overrides": [{"$type": "Engine.Prefab"}]})",
                   "has no \"Engine.Prefab\" to override"},
        BadVariant{"wrongFieldType",
                   R"({"prefab": "base", "overrides": [{"$type": "Tests.VariantGear", "_power": "lots"}]})",
                   "/root/overrides/0/_power: expected a number"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
