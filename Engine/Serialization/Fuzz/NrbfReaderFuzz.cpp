// libFuzzer entry for the stream reader: any input must read or fail with FormatError, never crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "Engine/Core/Exceptions.h"
#include "Engine/Serialization/NrbfReader.h"
#include "Engine/Serialization/NrbfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Engine::Nrbf;
    try {
        Graph g = Reader::Read(std::span<const std::uint8_t>(data, size));
        // What was read must write again and read back.
        auto again = Writer::Write(g);
        Reader::Read(again);
    } catch (const Engine::FormatError&) {
    }
    return 0;
}
