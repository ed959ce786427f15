#pragma once

// The fingerprint of a whole run, logged at exit: the same content, seed and input give the same
// value. It covers the poses of the rigid bodies in the loaded scenes and the save files.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "Engine/Core/Fnv1a.h"
#include "Engine/Physics/BodyPoseHash.h"

class RunHash {
public:
    // While the scenes are still loaded, before the runtime shuts down.
    void AddBodies(Engine::Runtime& runtime) { Engine::HashBodyPoses(runtime, m_hash); }

    // Every file below the folder, in the order of their paths relative to it: each path, then its
    // bytes. A missing folder adds nothing.
    void AddFiles(const std::filesystem::path& folder) {
        namespace fs = std::filesystem;
        std::vector<std::string> files;
        std::error_code ec;
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->is_regular_file(ec)) {
                files.push_back(fs::relative(it->path(), folder, ec).generic_string());
            }
        }
        std::sort(files.begin(), files.end());
        for (const std::string& name : files) {
            std::ifstream in(folder / name, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            // Lengths first, so that files cannot run together into the same stream of bytes.
            m_hash.Add(static_cast<std::uint64_t>(name.size()));
            m_hash.Add(name);
            m_hash.Add(static_cast<std::uint64_t>(bytes.size()));
            m_hash.Add(bytes);
        }
    }

    std::string Line() const { return fmt::format("Run hash {0:016x}", m_hash.Value()); }

private:
    Engine::Fnv1a m_hash;
};
