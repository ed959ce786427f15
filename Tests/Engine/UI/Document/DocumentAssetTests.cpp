/*
 * Loads element trees and style sheets as JSON assets, builds a tree through a document component,
 * and checks the elements, their inline styles and the effect of a sheet. A second test feeds
 * malformed trees to the same loader and expects a logged error and no asset. Both wrap their root
 * element with one helper, so the asset is looked up under the same guid throughout.
 */
#include "DocumentTestSupport.h"

#include "Engine/Content/AssetDatabase.h"
#include "Engine/UI/Document/ElementFactory.h"
#include "Engine/UI/Document/TextElement.h"
#include "Engine/UI/Document/VisualTreeAsset.h"

namespace DocumentTests {
namespace {

using namespace Engine::Document;

class CustomElement : public VisualElement {};
// Registers the type under the name that "type" uses in the JSON. The typed query for "Custom"
// then shows that the factory built this class and not a plain VisualElement.
const ElementFactoryRegistration<CustomElement> registerCustom("CustomElement");

nlohmann::json Tree(nlohmann::json root) {
    return {{"$type", "Engine.Document.VisualTreeAsset"}, {"guid", "tree"}, {"name", "Tree"}, {"root", root}};
}

TEST_F(DocumentTest, DocumentsAndSheetsLoadFromContentAndBuildTheirElements) {
    const auto tree = Tree(nlohmann::json::parse(R"({"children": [
        {"type": "CustomElement", "name": "Custom", "classes": ["hidden", "x"],
         "style": {"width": "70%", "flex-direction": "row"},
         "children": [{"type": "Button", "name": "Ok", "text": "OK"}]},
        {"name": "Layer", "picking": "ignore", "enabled": false}]})"));
    const auto sheet = nlohmann::json::parse(R"({"$type": "Engine.Document.StyleSheet", "guid": "sheet",
        "rules": [{"selector": ".hidden", "properties": [{"name": "display", "value": "none"}]}]})");
    ASSERT_TRUE(runtime.Assets().LoadJson({{"tree.json", tree}, {"sheet.json", sheet}}));
    auto* asset = runtime.Assets().Find<VisualTreeAsset>("tree");
    ASSERT_NE(asset, nullptr);

    auto* other = Engine::SceneObject::Create("Other");
    // The object stays inactive while the component is added and given its tree, so the document
    // becomes active with the tree already set.
    other->SetActive(false);
    auto* doc = other->AddComponent<UIDocument>();
    doc->SetVisualTree(asset);
    other->SetActive(true);
    VisualElement* built = doc->RootVisualElement();
    auto* custom = built->Q<CustomElement>("Custom");
    ASSERT_NE(custom, nullptr);
    EXPECT_TRUE(custom->ClassListContains("x"));
    EXPECT_EQ(custom->Style().Width(), Length::Percent(70));
    EXPECT_EQ(custom->Style().Direction(), FlexDirection::Row);
    ASSERT_NE(built->Q<Button>("Ok"), nullptr);
    EXPECT_EQ(built->Q<Button>("Ok")->Text(), "OK");
    auto* layer = built->Q("Layer");
    EXPECT_EQ(layer->Picking(), PickingMode::Ignore);
    EXPECT_FALSE(layer->EnabledSelf());

    // The class "hidden" means nothing until a sheet has a rule for it. Attaching the sheet
    // changes the resolved display at once, with no frame in between.
    EXPECT_EQ(custom->ResolvedDisplay(), DisplayStyle::Flex);
    built->AddStyleSheet(runtime.Assets().Find<StyleSheet>("sheet"));
    EXPECT_EQ(custom->ResolvedDisplay(), DisplayStyle::None);
}

TEST_F(DocumentTest, MalformedDocumentsAreLoadErrors) {
    // Each pair is the expected message and the root element that causes it.
    const std::pair<const char*, const char*> cases[] = {
        {"unknown element type", R"({"children": [{"type": "Nope"}]})"},
        {"unknown style property or value", R"({"style": {"width": "wide"}})"},
        {"unknown style property or value", R"({"style": {"colour": "1"}})"},
        {"unknown element key", R"({"childs": []})"},
        {"expected an array of elements", R"({"children": 3})"},
        {"unknown picking mode", R"({"picking": "sometimes"})"},
    };
    for (const auto& [message, root] : cases) {
        // Two cases expect the same message, so without clearing, the first one's error would
        // satisfy the second.
        log.Clear();
        EXPECT_FALSE(runtime.Assets().LoadJson({{"bad.json", Tree(nlohmann::json::parse(root))}})) << message;
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, message)) << message;
        EXPECT_EQ(runtime.Assets().Find("tree"), nullptr);
    }

    nlohmann::json deep = nlohmann::json::object();
    // Builds from the inside out: each pass wraps the tree so far as the only child of a new
    // element, which ends five levels past MaxDepth.
    for (int i = 0; i < ElementTemplate::MaxDepth + 5; ++i) {
        nlohmann::json outer = nlohmann::json::object();
        outer["children"] = nlohmann::json::array({deep});
        deep = outer;
    }
    log.Clear();
    EXPECT_FALSE(runtime.Assets().LoadJson({{"deep.json", Tree(deep)}}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "nested deeper than"));
}

} // namespace
} // namespace DocumentTests
