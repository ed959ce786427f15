#pragma once

// Runs the game program as a player or a build script does, in a fresh folder per test.
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Serialization/NrbfReader.h"

namespace ProgramSupport {

namespace fs = std::filesystem;

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Sets the value at a JSON pointer of a content file.
inline void Mutate(const fs::path& file, const std::string& pointer, const nlohmann::json& value) {
    nlohmann::json j = nlohmann::json::parse(ReadText(file));
    j[nlohmann::json::json_pointer(pointer)] = value;
    std::ofstream(file) << j.dump(1);
}

class GameProgramTest : public ::testing::Test {
protected:
    GameProgramTest() {
        static std::atomic<int> counter{0};
        dir = fs::temp_directory_path() /
              ("tv-program-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(dir);
        fs::create_directories(storage());
    }
    ~GameProgramTest() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path storage() const { return dir / "storage"; }

    // Runs the program with the arguments (quoted by the caller where needed).
    Result Run(const std::string& args) const {
        const fs::path out = dir / "out.txt";
        const fs::path err = dir / "err.txt";
        const std::string command = std::string("'") + TV_GAME_PROGRAM + "' " + args + " >'" + out.string() +
                                    "' 2>'" + err.string() + "' </dev/null";
        const int rc = std::system(command.c_str());
        Result r;
        r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
        r.out = ReadText(out);
        r.err = ReadText(err);
        return r;
    }
    std::string Play(const std::string& more) const {
        return "--content '" TV_CONTENT_DIR "' --storage '" + storage().string() + "' " + more;
    }
    // A copy of the shipped content to break.
    fs::path CopyContent() const {
        const fs::path copy = dir / "Content";
        fs::copy(TV_CONTENT_DIR, copy, fs::copy_options::recursive);
        return copy;
    }
    // The first `from` in the file becomes `to`; false when there is none.
    static bool Replace(const fs::path& file, const std::string& from, const std::string& to) {
        std::string text = ReadText(file);
        const auto at = text.find(from);
        if (at == std::string::npos) {
            return false;
        }
        text.replace(at, from.size(), to);
        std::ofstream(file) << text;
        return true;
    }
    // Plays a content folder other than the shipped one.
    std::string PlayCopy(const fs::path& content, const std::string& more) const {
        return "--content '" + content.string() + "' --storage '" + storage().string() + "' " + more;
    }
    // The save files of the storage folder that do not read back as a save stream, with why.
    std::vector<std::string> UnreadableSaves() const {
        std::vector<std::string> bad;
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(storage(), ec)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".save") {
                continue;
            }
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
            try {
                static_cast<void>(Engine::Nrbf::Reader::Read(bytes));
            } catch (const std::exception& e) {
                bad.push_back(entry.path().string() + ": " + e.what());
            }
        }
        return bad;
    }

    fs::path dir;
};

} // namespace ProgramSupport
