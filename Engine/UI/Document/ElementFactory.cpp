/*
 * Creates elements from their type names through a single table of makers, which starts with the
 * built-in types and can be extended or overridden by registration.
 */
#include "Engine/UI/Document/ElementFactory.h"

#include <map>

#include "Engine/UI/Document/DropdownField.h"
#include "Engine/UI/Document/RepeatButton.h"
#include "Engine/UI/Document/ScrollView.h"
#include "Engine/UI/Document/TextElement.h"
#include "Engine/UI/Document/Toggle.h"

namespace Engine::Document {

namespace {
// The table is built on the first call, so registering works even during static initialisation.
// The transparent comparison lets a string view be looked up without making a string.
std::map<std::string, ElementFactory::Maker, std::less<>>& Makers() {
    static std::map<std::string, ElementFactory::Maker, std::less<>> makers = [] {
        std::map<std::string, ElementFactory::Maker, std::less<>> m;
        m["VisualElement"] = [] { return std::make_shared<VisualElement>(); };
        m["Label"] = [] { return std::make_shared<Label>(); };
        m["Button"] = [] { return std::make_shared<Button>(); };
        m["Image"] = [] { return std::make_shared<Image>(); };
        m["Toggle"] = [] { return std::make_shared<Toggle>(); };
        m["Foldout"] = [] { return std::make_shared<Foldout>(); };
        m["RepeatButton"] = [] { return std::make_shared<RepeatButton>(); };
        m["DropdownField"] = [] { return std::make_shared<DropdownField>(); };
        m["ScrollView"] = [] { return std::make_shared<ScrollView>(); };
        return m;
    }();
    return makers;
}
} // namespace

// A name already in the table, built-in ones included, gets the new maker.
void ElementFactory::Register(std::string typeName, Maker maker) {
    Makers()[std::move(typeName)] = std::move(maker);
}

bool ElementFactory::Has(std::string_view typeName) {
    return Makers().find(typeName) != Makers().end();
}

// An unknown name gives null; otherwise the maker runs on each call.
std::shared_ptr<VisualElement> ElementFactory::Create(std::string_view typeName) {
    auto it = Makers().find(typeName);
    return it == Makers().end() ? nullptr : it->second();
}

} // namespace Engine::Document
