/*
 * Turns authored element templates into live element trees and moves the templates to and from
 * JSON. Reading goes through the recursive ReadElement, which checks types, keys and style values,
 * so that Instantiate can later apply them without checking again. Writing leaves out whatever
 * equals the template's defaults, and reading starts from those same defaults, so the two must
 * change together. Instantiate builds each subtree completely before adding it to its parent.
 */
#include "Engine/UI/Document/VisualTreeAsset.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Document/DropdownField.h"
#include "Engine/UI/Document/ElementFactory.h"
#include "Engine/UI/Document/TextElement.h"
#include "Engine/UI/Document/Toggle.h"

namespace Engine::Document {

// A static member because m_root is private and its member pointer can only be named from inside
// the class.
void VisualTreeAsset::Reflect(TypeBuilder<VisualTreeAsset>& type) {
    type.Name("Engine.Document.VisualTreeAsset")
        .Module("Engine")
        .Base<Asset>()
        .Field("root", &VisualTreeAsset::m_root);
}
ENGINE_REFLECT_MEMBER(VisualTreeAsset);

std::shared_ptr<VisualElement> ElementTemplate::Instantiate() const {
    std::shared_ptr<VisualElement> e = ElementFactory::Create(type);
    if (!e) {
        // Checked when the document was read; kept as a plain element if a type went away since.
        e = std::make_shared<VisualElement>();
    }
    e->SetName(name);
    for (const std::string& c : classes) {
        e->AddToClassList(c);
    }
    for (const auto& [property, value] : style) {
        // The result is not looked at: ReadElement has already tried each pair. A template filled
        // in by code gets no such check.
        e->Style().SetFromText(property, value);
    }
    // Text has no common setter, so the element is matched against the types that carry it. On an
    // element of another type the text has no effect.
    if (!text.empty()) {
        if (auto* t = dynamic_cast<TextElement*>(e.get())) {
            t->SetText(text);
        } else if (auto* toggle = dynamic_cast<Toggle*>(e.get())) {
            toggle->SetText(text);
        } else if (auto* foldout = dynamic_cast<Foldout*>(e.get())) {
            foldout->SetText(text);
        }
    }
    // Only Ignore is applied; otherwise the element keeps the picking mode it was created with.
    if (pickingIgnore) {
        e->SetPickingMode(PickingMode::Ignore);
    }
    e->SetEnabled(enabled);
    for (const ElementTemplate& child : children) {
        // Add and not HierarchyAdd, so children of an element with a separate content container
        // land in that container. Nothing here belongs to a panel yet, so no attach signals fire.
        e->Add(child.Instantiate());
    }
    return e;
}

} // namespace Engine::Document

namespace Engine {

using Document::ElementTemplate;

// The type is written even when it is the default, so an untouched template gives {"type":
// "VisualElement"}.
void Serializer<ElementTemplate>::Write(const ElementTemplate& v, nlohmann::json& out, WriteContext& ctx) {
    out = nlohmann::json::object();
    out["type"] = v.type;
    if (!v.name.empty()) {
        out["name"] = v.name;
    }
    if (!v.classes.empty()) {
        out["classes"] = v.classes;
    }
    if (!v.style.empty()) {
        nlohmann::json& style = out["style"] = nlohmann::json::object();
        for (const auto& [property, value] : v.style) {
            // A property listed twice becomes one key, and the later value stays.
            style[property] = value;
        }
    }
    if (!v.text.empty()) {
        out["text"] = v.text;
    }
    if (v.pickingIgnore) {
        out["picking"] = "ignore";
    }
    if (!v.enabled) {
        out["enabled"] = false;
    }
    if (!v.children.empty()) {
        nlohmann::json& children = out["children"] = nlohmann::json::array();
        for (const ElementTemplate& c : v.children) {
            // The reference from emplace_back is used up by the recursive call before the next
            // append, which may move the array's storage.
            Write(c, children.emplace_back(), ctx);
        }
    }
}

namespace {
const std::string& TextOf(const nlohmann::json& j, ReadContext& ctx) {
    if (!j.is_string()) {
        ctx.Fail(fmt::format("expected a string, found {0}", Detail::TypeNameOfJson(j)));
    }
    // Refers to the string inside the JSON value, so it is valid only as long as that value is;
    // callers copy what they keep.
    return j.get_ref<const std::string&>();
}

void ReadElement(ElementTemplate& v, const nlohmann::json& in, ReadContext& ctx, int depth) {
    // The root has depth 0 and the test is strict, so with a limit of 64 a chain of 65 elements
    // passes and the 66th, at depth 65, is refused. This also bounds the recursion of Write and
    // Instantiate for templates that were read.
    if (depth > ElementTemplate::MaxDepth) {
        ctx.Fail(fmt::format("elements nested deeper than {0}", ElementTemplate::MaxDepth));
    }
    if (!in.is_object()) {
        ctx.Fail(fmt::format("expected an object, found {0}", Detail::TypeNameOfJson(in)));
    }
    // Absent keys must mean defaults, and the lists below are appended to, so anything the target
    // held before has to go first.
    v = ElementTemplate{};
    for (auto it = in.begin(); it != in.end(); ++it) {
        const std::string& key = it.key();
        const nlohmann::json& value = it.value();
        // Scopes nest with the data: for a bad width in the second child, the open ones are
        // children, 1, style and width.
        ReadContext::Scope scope(ctx, key);
        if (key == "type") {
            v.type = TextOf(value, ctx);
            if (!Document::ElementFactory::Has(v.type)) {
                ctx.Fail(fmt::format("unknown element type \"{0}\"", v.type));
            }
        } else if (key == "name") {
            v.name = TextOf(value, ctx);
        } else if (key == "text") {
            v.text = TextOf(value, ctx);
        } else if (key == "classes") {
            if (!value.is_array()) {
                ctx.Fail("expected an array of class names");
            }
            for (const auto& c : value) {
                v.classes.push_back(TextOf(c, ctx));
            }
        } else if (key == "style") {
            if (!value.is_object()) {
                ctx.Fail("expected an object of style properties");
            }
            for (auto p = value.begin(); p != value.end(); ++p) {
                ReadContext::Scope property(ctx, p.key());
                // The text is stored as written and not in parsed form, so Write can give it back
                // unchanged.
                const std::string& text = TextOf(p.value(), ctx);
                // Checked on a scratch style so that a bad value is a load error, not a silent default.
                Document::InlineStyle probe;
                if (!probe.SetFromText(p.key(), text)) {
                    ctx.Fail(fmt::format("unknown style property or value \"{0}\"", text));
                }
                v.style.emplace_back(p.key(), text);
            }
        } else if (key == "picking") {
            const std::string& mode = TextOf(value, ctx);
            if (mode != "ignore" && mode != "position") {
                ctx.Fail(fmt::format("unknown picking mode \"{0}\"", mode));
            }
            // "position" is accepted but equals the default, so writing the template again drops
            // the key.
            v.pickingIgnore = mode == "ignore";
        } else if (key == "enabled") {
            if (!value.is_boolean()) {
                ctx.Fail("expected true or false");
            }
            v.enabled = value.get<bool>();
        } else if (key == "children") {
            if (!value.is_array()) {
                ctx.Fail("expected an array of elements");
            }
            // Sized once up front so that the vector does not reallocate while the recursion holds
            // a reference to one of its entries.
            v.children.resize(value.size());
            for (std::size_t i = 0; i < value.size(); ++i) {
                ReadContext::Scope child(ctx, std::to_string(i));
                ReadElement(v.children[i], value[i], ctx, depth + 1);
            }
        } else {
            // A misspelt key is reported here instead of quietly leaving a default in place.
            ctx.Fail(fmt::format("unknown element key \"{0}\"", key));
        }
    }
}
} // namespace

void Serializer<ElementTemplate>::Read(ElementTemplate& v, const nlohmann::json& in, ReadContext& ctx) {
    ReadElement(v, in, ctx, 0);
}

} // namespace Engine
