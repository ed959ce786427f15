// libFuzzer entry for the stream reader and the formatter: any input must read or fail with
// FormatError, never crash, hang or over-allocate.
#include <any>
#include <cstddef>
#include <cstdint>
#include <span>

#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Serialization/NrbfFormatter.h"

namespace {

struct Slot {
    std::string key;
    std::any value;
};

struct Sample {
    std::int32_t count = 0;
    std::string name;
    std::vector<float> weights;
    Engine::Nrbf::List<Slot> slots;
    Engine::Vector3 position{0};
    Engine::Quaternion rotation = Engine::IdentityRotation();
    std::vector<bool> bits;
};

ENGINE_REFLECT(Slot) {
    type.Name("Fuzz.Slot").Field("key", &Slot::key).Field("value", &Slot::value);
}
ENGINE_REFLECT(Sample) {
    type.Name("Fuzz.Sample")
        .Field("count", &Sample::count)
        .Field("name", &Sample::name)
        .Field("weights", &Sample::weights)
        .Field("slots", &Sample::slots)
        .Field("position", &Sample::position)
        .Field("rotation", &Sample::rotation)
        .Field("bits", &Sample::bits);
}

const Engine::Nrbf::Formatter& TheFormatter() {
    static const Engine::Nrbf::Formatter f = [] {
        Engine::Nrbf::TypeNameTable names;
        names.AddEngineTypes();
        names.Add<Slot>("Game.Slot", "Game");
        names.Add<Sample>("Game.Sample", "Game");
        return Engine::Nrbf::Formatter(names);
    }();
    return f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Engine::Nrbf;
    std::span<const std::uint8_t> bytes(data, size);
    try {
        Graph g = Reader::Read(bytes);
        // What was read must write again and read back.
        auto again = Writer::Write(g);
        Reader::Read(again);
        // And building values from it fails only as malformed input.
        std::any value = TheFormatter().FromGraph(g);
        TheFormatter().Serialize(value);
    } catch (const Engine::FormatError&) {
    }
    return 0;
}
