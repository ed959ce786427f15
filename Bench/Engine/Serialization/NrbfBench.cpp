// Writing and reading 10,000 key/value entries (boxed primitives and strings mixed) as a binary
// object graph, against the same data as JSON and against copying the written bytes.
#include <any>
#include <cstring>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Serialization/NrbfFormatter.h"

namespace {

using namespace Engine::Nrbf;

// Shared by the benchmarks through Entries, so the formats are measured on identical data.
constexpr int EntryCount = 10000;

// The value must hold int32, float, bool, int64, double or std::string. GraphOf and JsonOf test
// for exactly these, and a seventh type would end in their final cast and throw std::bad_any_cast.
struct Entry {
    std::string key;
    std::any value;
};

// The name registered here differs from the one in the written data; MakeFormatter connects the
// two. The field names equal the member names in GraphOf's layout.
ENGINE_REFLECT(Entry) {
    type.Name("Bench.Nrbf.Entry").Field("key", &Entry::key).Field("value", &Entry::value);
}

// Builds the same list on every call, cycling through the value types by i % 6. Entry 7 is the
// float 3.5, entry 10 the double 3.333.
std::vector<Entry> Entries() {
    std::vector<Entry> out;
    out.reserve(EntryCount);
    for (int i = 0; i < EntryCount; ++i) {
        Entry e{fmt::format("player.stat.{0}", i), {}};
        switch (i % 6) {
        case 0:
            e.value = std::int32_t{i};
            break;
        case 1:
            e.value = static_cast<float>(i) * 0.5f;
            break;
        case 2:
            e.value = (i % 4) == 1;
            break;
        case 3:
            // Stored as 64-bit even though the largest, 999,900,000, would fit in 32 bits: the
            // stored type decides how it is written, not its size.
            e.value = std::int64_t{i} * 100000;
            break;
        case 4:
            e.value = static_cast<double>(i) / 3.0;
            break;
        default:
            // The texts repeat, for example "value-5" for both entry 5 and entry 155, while the
            // keys are unique.
            e.value = fmt::format("value-{0}", i % 50);
            break;
        }
        out.push_back(std::move(e));
    }
    return out;
}

// Builds the object graph by hand, without the reflection that the formatter uses, so the graph
// benchmarks leave that cost out. The array reference and the pushed pointers are kept while more
// objects are created, so the graph must not move its objects as it grows.
Graph GraphOf(const std::vector<Entry>& entries) {
    Graph g;
    // Objects of one type share their layout, as the reader and the formatter build them.
    auto layout = std::make_shared<ClassLayout>(ClassLayout{"Game.Saving.Entry",
                                                            "Game.Saving",
                                                            {"key", "value"},
                                                            {TypeSpec::String(), TypeSpec::Object()},
                                                            true});
    auto& array = g.NewArray(TypeSpec::ClassNamed("Game.Saving.Entry", "Game.Saving"));
    array.Items().reserve(entries.size());
    for (const auto& e : entries) {
        auto& c = g.NewClass(layout, true);
        Value v;
        // The pointer form of any_cast gives null on a mismatch and matches the exact type, so a
        // float isn't taken for a double and the order of the tests doesn't affect the result.
        if (auto* i = std::any_cast<std::int32_t>(&e.value)) {
            v = *i;
        } else if (auto* f = std::any_cast<float>(&e.value)) {
            v = *f;
        } else if (auto* b = std::any_cast<bool>(&e.value)) {
            v = *b;
        } else if (auto* l = std::any_cast<std::int64_t>(&e.value)) {
            v = *l;
        } else if (auto* d = std::any_cast<double>(&e.value)) {
            v = *d;
        } else {
            v = std::any_cast<std::string>(e.value);
        }
        // Positions follow the layout's member list: 0 is the key, 1 the value.
        c.MemberValue(0) = e.key;
        c.MemberValue(1) = std::move(v);
        array.Push(&c);
    }
    g.SetRoot(&array);
    return g;
}

// JSON keeps fewer distinctions: both integer widths become one integer kind, and floats are
// stored as doubles.
nlohmann::json JsonOf(const std::vector<Entry>& entries) {
    nlohmann::json j = nlohmann::json::array();
    for (const auto& e : entries) {
        nlohmann::json v;
        if (auto* i = std::any_cast<std::int32_t>(&e.value)) {
            v = *i;
        } else if (auto* f = std::any_cast<float>(&e.value)) {
            v = *f;
        } else if (auto* b = std::any_cast<bool>(&e.value)) {
            v = *b;
        } else if (auto* l = std::any_cast<std::int64_t>(&e.value)) {
            v = *l;
        } else if (auto* d = std::any_cast<double>(&e.value)) {
            v = *d;
        } else {
            v = std::any_cast<std::string>(e.value);
        }
        // A list of pairs that each start with a string becomes a JSON object, so this appends one
        // object with two members.
        j.push_back({{"key", e.key}, {"value", std::move(v)}});
    }
    return j;
}

// Maps Entry to the class and library names that GraphOf also writes.
Formatter MakeFormatter() {
    TypeNameTable names;
    names.Add<Entry>("Game.Saving.Entry", "Game.Saving");
    return Formatter(names);
}

void BM_GraphWrite(benchmark::State& state) {
    Graph g = GraphOf(Entries());
    std::vector<std::uint8_t> out;
    for (auto _ : state) {
        // Clearing keeps the capacity, so later iterations reuse the buffer. After the loop it
        // holds one complete output, whose size gives the bytes per iteration.
        out.clear();
        Writer::Write(g, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
    state.counters["bytes"] = static_cast<double>(out.size());
}

void BM_GraphRead(benchmark::State& state) {
    auto bytes = Writer::Write(GraphOf(Entries()));
    for (auto _ : state) {
        // The graph dies at the end of each iteration, so the time covers freeing its objects as
        // well as reading them.
        Graph g = Reader::Read(bytes);
        benchmark::DoNotOptimize(g.Root());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_FormatterSerialize(benchmark::State& state) {
    Formatter f = MakeFormatter();
    // The any holds the whole vector of entries, which is built once outside the timing.
    std::any root = Entries();
    std::vector<std::uint8_t> out;
    for (auto _ : state) {
        out.clear();
        f.Serialize(root, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
}

void BM_FormatterDeserialize(benchmark::State& state) {
    Formatter f = MakeFormatter();
    auto bytes = f.Serialize(Entries());
    for (auto _ : state) {
        std::any v = f.Deserialize(bytes);
        benchmark::DoNotOptimize(v);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_JsonDump(benchmark::State& state) {
    nlohmann::json j = JsonOf(Entries());
    std::string text;
    for (auto _ : state) {
        // Unlike the binary writers, which refill one buffer, this makes a new string in each
        // iteration, so its allocation is part of the time.
        text = j.dump();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_JsonParse(benchmark::State& state) {
    std::string text = JsonOf(Entries()).dump();
    for (auto _ : state) {
        // As in the graph read, destroying the parsed document counts toward the time.
        auto j = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(j);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// A lower bound for handling this many bytes. The target is sized beforehand so that no allocation
// is timed.
void BM_MemcpyWritten(benchmark::State& state) {
    auto bytes = Writer::Write(GraphOf(Entries()));
    std::vector<std::uint8_t> copy(bytes.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
        // Makes the compiler treat the copied bytes as observed, so it can't discard the copy.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(BM_GraphWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GraphRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FormatterSerialize)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FormatterDeserialize)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JsonDump)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JsonParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemcpyWritten)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
