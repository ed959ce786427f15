#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Reflection/TypeInfo.h"
#include "Engine/Serialization/NrbfGraph.h"
#include "Engine/Serialization/NrbfReader.h"
#include "Engine/Serialization/NrbfSurrogates.h"
#include "Engine/Serialization/NrbfTypeBinder.h"
#include "Engine/Serialization/NrbfTypeNames.h"
#include "Engine/Serialization/NrbfWriter.h"

namespace Engine::Nrbf {

struct FormatterSettings {
    /// Bounds of the stream reader.
    ReaderSettings reader;
    /// Bounds of the stream writer.
    WriterSettings writer;
    /// Deepest nesting of values built from a graph (records, arrays, lists, object slots).
    int maxDepth = 64;
    /// Most values built from one graph; a record shared by many references counts at every use.
    std::size_t maxValues = 1u << 22;
    /// Most bytes of text built from one graph, counting a shared string at every use.
    std::size_t maxTextBytes = 1u << 26;
};

// Writes C++ values as object graphs and builds them back, through the names table, the type
// registry (a record's fields) and the surrogates. Values travel as std::any: a boxed primitive keeps
// its exact C++ type (an Int32 reads back as std::int32_t), text is std::string, an object slot is a
// std::any member, arrays are std::vector<T> and generic lists List<T>.
class Formatter {
public:
    explicit Formatter(TypeNameTable names, SurrogateSelector surrogates = SurrogateSelector::EngineTypes(),
                       FormatterSettings settings = {});

    // Maps names read from files before resolving them; null for none.
    void SetBinder(std::shared_ptr<const TypeBinder> binder) { m_binder = std::move(binder); }
    const TypeBinder* Binder() const { return m_binder.get(); }
    // Called with each record about to be filled from a stream, before any field is read.
    using BeforeFill = std::function<void(const TypeInfo& type, void* record)>;
    void SetBeforeFill(BeforeFill hook) { m_beforeFill = std::move(hook); }

    const TypeNameTable& Names() const { return m_names; }
    const SurrogateSelector& Surrogates() const { return m_surrogates; }

    std::vector<std::uint8_t> Serialize(const std::any& root) const;
    void Serialize(const std::any& root, std::vector<std::uint8_t>& out) const;
    // Throws FormatError for a malformed stream or one holding types outside the names table.
    std::any Deserialize(std::span<const std::uint8_t> bytes) const;
    // The same; notes gets a line for each record whose member names fit its fields only in part
    // (members no field names while fields have no member), whose unnamed members were skipped.
    std::any Deserialize(std::span<const std::uint8_t> bytes, std::vector<std::string>& notes) const;

    Graph ToGraph(const std::any& root) const;
    std::any FromGraph(const Graph& graph) const;

private:
    struct Plans;
    struct Build;
    struct Fill;

    TypeNameTable m_names;
    SurrogateSelector m_surrogates;
    FormatterSettings m_settings;
    std::shared_ptr<const TypeBinder> m_binder;
    BeforeFill m_beforeFill;
};

} // namespace Engine::Nrbf
