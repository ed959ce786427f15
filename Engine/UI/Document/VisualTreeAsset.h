#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Reflection/Serializer.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Engine::Document {

class VisualElement;

// One element of a document as authored: its type, name, classes, inline styles and children.
struct ElementTemplate {
    static constexpr int MaxDepth = 64;

    std::string type = "VisualElement";
    std::string name;
    std::vector<std::string> classes;
    // Inline style properties in document order ("width": "70%").
    std::vector<std::pair<std::string, std::string>> style;
    std::string text;
    bool pickingIgnore = false;
    bool enabled = true;
    std::vector<ElementTemplate> children;

    std::shared_ptr<VisualElement> Instantiate() const;
};

// A document: the element tree that a UI document shows.
class VisualTreeAsset : public Asset {
public:
    static void Reflect(TypeBuilder<VisualTreeAsset>& type);

    const ElementTemplate& Root() const { return m_root; }
    void SetRoot(ElementTemplate root) { m_root = std::move(root); }
    // A new element tree; the document's root element holds the authored elements.
    std::shared_ptr<VisualElement> Instantiate() const { return m_root.Instantiate(); }

private:
    ElementTemplate m_root;
};

} // namespace Engine::Document

namespace Engine {

// {"type": "Button", "name": "Close", "classes": [...], "style": {"width": "10%"}, "text": "...",
//  "picking": "ignore", "enabled": false, "children": [...]}. Unknown types, style properties and
// values are load errors.
template <>
struct Serializer<Document::ElementTemplate> {
    static void Write(const Document::ElementTemplate& v, nlohmann::json& out, WriteContext& ctx);
    static void Read(Document::ElementTemplate& v, const nlohmann::json& in, ReadContext& ctx);
    static void Copy(Document::ElementTemplate& d, const Document::ElementTemplate& s, CloneContext&) {
        d = s;
    }
};

} // namespace Engine
