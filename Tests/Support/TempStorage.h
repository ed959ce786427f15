#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

#include "Engine/Platform/Platform.h"

namespace TestSupport {

// A fresh storage folder made the application's private storage for the fixture's life. The name
// carries the process ID, so tests that CTest runs side by side never share save files.
class TempStorage {
public:
    explicit TempStorage(const std::string& prefix = "tv") {
        static std::atomic<int> counter{0};
        path = std::filesystem::temp_directory_path() /
               (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
        std::filesystem::create_directories(path);
        m_previous = Engine::Platform::PersistentDataPath();
        Engine::Platform::SetPersistentDataPath(path);
    }
    ~TempStorage() {
        Engine::Platform::SetPersistentDataPath(m_previous);
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempStorage(const TempStorage&) = delete;
    TempStorage& operator=(const TempStorage&) = delete;

    std::filesystem::path path;

private:
    std::filesystem::path m_previous;
};

} // namespace TestSupport
