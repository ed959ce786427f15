/*
 * Turns a graph of values into one line of text that tests can compare. Describe starts a new
 * Describer, which walks the graph depth first and calls itself for class members and array
 * elements. Classes and arrays get a number on the first visit and appear as that number alone
 * afterwards, so sharing and cycles show in the text. Strings are printed by content, so a shared
 * string looks the same as two equal ones.
 */
#pragma once

#include <map>
#include <string>

#include <fmt/format.h>

#include "Engine/Serialization/NrbfGraph.h"

namespace NrbfTests {

// A canonical text of a graph: objects are numbered in visiting order, so graphs with the same
// shape and sharing read the same whatever their ids.
class Describer {
public:
    // Numbers go on from earlier calls on the same Describer, so texts to be compared should each
    // come from a new one, as in Describe.
    std::string operator()(const Engine::Nrbf::Value& v) { return Of(v); }

private:
    std::string Of(const Engine::Nrbf::Value& v) {
        using K = Engine::Nrbf::Value::Kind;
        switch (v.GetKind()) {
        case K::Null:
            return "null";
        case K::String:
            return fmt::format("\"{0}\"", *v.AsString());
        case K::Primitive:
            return Prim(*v.AsPrimitive());
        case K::Class: {
            auto* c = v.AsClass();
            if (auto it = m_seen.find(c); it != m_seen.end()) {
                return fmt::format("#{0}", it->second);
            }
            // Taken before the insertion, which changes the size: the first object is 0, the next
            // 1.
            int n = static_cast<int>(m_seen.size());
            // Entered before the members are visited. An object that contains itself then prints
            // as its number; entered later, the recursion would not end.
            m_seen[c] = n;
            std::string s = fmt::format("#{0}:{1}/{2}{{", n, c->Name(), c->Library());
            for (std::size_t i = 0; i < c->MemberCount(); ++i) {
                // The declared type is printed beside the value, so two graphs with equal values
                // but different member types give different texts.
                s += fmt::format("{0}{1}:{2}={3}", i ? " " : "", c->MemberName(i), Type(c->MemberType(i)),
                                 Of(c->MemberValue(i)));
            }
            return s + "}";
        }
        case K::Array: {
            auto* a = v.AsArray();
            if (auto it = m_seen.find(a); it != m_seen.end()) {
                return fmt::format("#{0}", it->second);
            }
            int n = static_cast<int>(m_seen.size());
            m_seen[a] = n;
            std::string s = fmt::format("#{0}:{1}[", n, Type(a->ElementType()));
            for (auto l : a->Lengths()) {
                s += fmt::format("{0},", l);
            }
            // Lower bounds carry an @ to tell them from the lengths before them.
            for (auto l : a->LowerBounds()) {
                s += fmt::format("@{0},", l);
            }
            s += "]{";
            for (std::size_t i = 0; i < a->Size(); ++i) {
                s += (i ? " " : "") + Of((*a)[i]);
            }
            return s + "}";
        }
        }
        return "?";
    }
    // The primitive or class name is added where the kind has one, so Int32 and Single members do
    // not read alike.
    static std::string Type(const Engine::Nrbf::TypeSpec& t) {
        std::string s(Engine::Nrbf::ToString(t.kind));
        if (t.kind == Engine::Nrbf::BinaryType::Primitive ||
            t.kind == Engine::Nrbf::BinaryType::PrimitiveArray) {
            s += fmt::format("({0})", Engine::Nrbf::ToString(t.primitive));
        }
        if (!t.className.empty()) {
            s += fmt::format("({0}|{1})", t.className, t.library);
        }
        return s;
    }
    static std::string Prim(const Engine::Nrbf::Primitive& p) {
        return std::visit(
            [&](const auto& x) -> std::string {
                using T = std::decay_t<decltype(x)>;
                std::string kind(Engine::Nrbf::ToString(p.Type()));
                if constexpr (std::is_same_v<T, Engine::Nrbf::Char>) {
                    // Printed as a code number, so control characters stay visible.
                    return fmt::format("{0}({1})", kind, static_cast<int>(x.code));
                } else if constexpr (std::is_same_v<T, Engine::Nrbf::Decimal>) {
                    return fmt::format("{0}({1})", kind, x.text);
                } else if constexpr (std::is_same_v<T, Engine::Nrbf::TimeSpan>) {
                    return fmt::format("{0}({1})", kind, x.ticks);
                } else if constexpr (std::is_same_v<T, Engine::Nrbf::DateTime>) {
                    return fmt::format("{0}({1})", kind, x.raw);
                } else if constexpr (std::is_same_v<T, std::int8_t> || std::is_same_v<T, std::uint8_t>) {
                    return fmt::format("{0}({1})", kind, static_cast<int>(x));
                } else {
                    return fmt::format("{0}({1})", kind, x);
                }
            },
            p.Data());
    }
    // Keyed by address, so the graph must stay alive and in place while this object is used.
    std::map<const void*, int> m_seen;
};

inline std::string Describe(const Engine::Nrbf::Value& v) {
    return Describer()(v);
}

} // namespace NrbfTests
