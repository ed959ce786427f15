#include <gmock/gmock.h>

#include "TestSupport.h"

using namespace Engine;

namespace {

class VariantGear : public Component {
public:
    int power = 1;
    std::string label = "base";
    Ref<SceneObject> target;
};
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
    SceneObject* variant = runtime.Instantiate(*runtime.Assets().Find<Prefab>("variant"));
    SceneObject* base = runtime.Instantiate(*runtime.Assets().Find<Prefab>("base"));

    auto* root = variant->GetComponent<VariantGear>();
    EXPECT_EQ(root->power, 9);
    EXPECT_EQ(root->label, "root") << "fields the override does not name keep the base's values";
    EXPECT_EQ(root->target.Get(), variant->FindChild("Marker"))
        << "references resolve among the variant's ids";
    auto* hand = variant->FindChild("Arm/Hand")->GetComponent<VariantGear>();
    EXPECT_EQ(hand->power, 5);
    EXPECT_EQ(hand->label, "hand");
    EXPECT_FALSE(hand->Enabled());

    EXPECT_EQ(base->GetComponent<VariantGear>()->power, 2);
    EXPECT_EQ(base->FindChild("Arm/Hand")->GetComponent<VariantGear>()->power, 1);
    EXPECT_TRUE(base->FindChild("Arm/Hand")->GetComponent<VariantGear>()->Enabled());
}

TEST_F(TemplateVariantTest, AVariantMayComeBeforeItsBaseAndABrokenBaseNamesItsFaultInTheVariantsError) {
    constexpr const char* variant =
        R"({"$type": "Engine.Prefab", "guid": "variant", "root": {"prefab": "base", "name": "Variant"}})";
    ASSERT_TRUE(runtime.Assets().LoadJson(
        {{"variant.json", nlohmann::json::parse(variant)}, {"base.json", nlohmann::json::parse(kBase)}}));
    SceneObject* built = runtime.Instantiate(*runtime.Assets().Find<Prefab>("variant"));
    EXPECT_EQ(built->FindChild("Arm/Hand")->GetComponent<VariantGear>()->label, "hand");

    AssetDatabase db;
    constexpr const char* brokenBase = R"({"$type": "Engine.Prefab", "guid": "base", "root": {
        "components": [{"$type": "Nope.Missing"}]}})";
    EXPECT_FALSE(db.LoadJson({{"variant.json", nlohmann::json::parse(variant)},
                              {"base.json", nlohmann::json::parse(brokenBase)}}));
    EXPECT_EQ(db.Find("variant"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "variant.json: /root/prefab: the template base did not load: base.json: "
                             "/root/components/0/$type: unknown type \"Nope.Missing\""));
    const char* selfMade = R"({"$type": "Engine.Prefab", "guid": "loop", "root": {"prefab": "loop"}})";
    EXPECT_FALSE(db.LoadJson({{"loop.json", nlohmann::json::parse(selfMade)}}));
    EXPECT_TRUE(log.Contains(LogType::Error, "loop.json: /root/prefab: the template is empty"));
}

struct BadVariant {
    const char* name;
    const char* root;
    const char* expected;
};

class BadTemplateVariantTest : public TemplateVariantTest,
                               public ::testing::WithParamInterface<BadVariant> {};

TEST_P(BadTemplateVariantTest, FailsNamingWhereAndKeepsTheBase) {
    const std::string variant =
        std::string(R"({"$type": "Engine.Prefab", "guid": "variant", "root": )") + GetParam().root + "}";
    EXPECT_FALSE(Load(variant.c_str()));
    EXPECT_EQ(runtime.Assets().Find<Prefab>("variant"), nullptr);
    EXPECT_NE(runtime.Assets().Find<Prefab>("base"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, GetParam().expected)) << GetParam().expected;
}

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
