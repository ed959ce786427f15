/*
 * Gives save-system tests their payload types, a temporary storage folder and an engine runtime
 * that is stepped by hand. The storage object points the engine's persistent data path at a new
 * directory, and a session then builds a runtime holding one save system, in which each added save
 * is listed. Stepping the session's frames drives the runtime, while the fixture's path and log
 * helpers let a test inspect the resulting files and messages. The fixture sets up storage before
 * the test body runs, so a session made in the body already sees the temporary path.
 */
#pragma once

#include <any>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/SaveSystem.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/SaveSystemCore.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/AdaptableClass.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/Saveable.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/StaticContainer.h"

namespace SavingTests {

namespace fs = std::filesystem;
using namespace Tavrin::Saving::Runtime;

// A record with every kind of value a game save holds; coins and gems were added after the first
// release, so older files lack them.
struct Progress : AdaptableClass {
    std::int32_t level = 0;
    float volume = 0;
    bool tutorialDone = false;
    std::string name;
    Engine::Vector3 spawn{0};
    Engine::Vector3Int cell{0};
    Engine::Quaternion facing = Engine::IdentityRotation();
    std::vector<std::int32_t> stars;
    std::int64_t playSeconds = 0;
    std::int32_t coins = 0;
    std::int32_t gems = 0;

    std::int32_t StartingGems() const { return 7; }
};

inline constexpr const char* ProgressTypeName = "Tests.Saving.Progress";
inline constexpr const char* ProgressLibrary = "Tests.Saving";

// A save whose file holds one Progress.
class ProgressSave : public Saveable<Progress> {
public:
    void LoadDefault() override {
        File() = Progress{};
        // The fresh record above clears every field, so level 1 tells a save that loaded its
        // defaults from a merely zeroed record.
        File().level = 1;
    }
    Progress& Data() { return File(); }
};

// A save whose file holds one integer.
class CounterSave : public Saveable<std::int32_t> {
public:
    // The value -1 sets a loaded default apart from an untouched zero.
    void LoadDefault() override { File() = -1; }
    std::int32_t& Value() { return File(); }
};

// A fresh storage folder per test, removed afterwards.
class StorageFolder {
public:
    StorageFolder() {
        // The counter is shared by all instances in the process, and the process id is added to
        // it, so test processes running side by side get different folders.
        static std::atomic<int> counter{0};
        path = fs::temp_directory_path() /
               ("tv-saving-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(path);
        fs::create_directories(path);
        Engine::Platform::SetPersistentDataPath(path);
    }
    ~StorageFolder() {
        // The error_code overload reports failure without throwing, since an exception leaving a
        // destructor would end the process.
        std::error_code ec;
        fs::remove_all(path, ec);
        Engine::Platform::Reset();
    }
    fs::path path;
};

inline std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that can't be opened gives the same empty vector as an empty file, so existence has
    // to be checked separately.
    return {std::istreambuf_iterator<char>(in), {}};
}
inline void WriteBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// One run of the game: a runtime with a save system and its saves, made in code.
struct Session {
    // Must stay declared before system, whose initializer uses it; members are initialized in
    // declaration order.
    std::unique_ptr<Engine::Runtime> runtime = std::make_unique<Engine::Runtime>();
    SaveSystem* system = runtime->Assets().Create<SaveSystem>("SaveSystem");

    template <typename T>
    T* AddSave(const std::string& id) {
        T* save = runtime->Assets().Create<T>(id);
        save->SaveId() = SaveID(id);
        system->Saves().push_back(save);
        return save;
    }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) {
            runtime->Step(dt);
        }
    }
};

// Counts the saves requested while it lives.
class SaveCounter {
public:
    SaveCounter() {
        // The object's address is both the subscription key and what the callback captures, so a
        // counter must stay where it was made until the destructor unsubscribes it.
        SaveSystem::onBeforeSave.Subscribe(this, [this] { ++count; });
    }
    ~SaveCounter() { SaveSystem::onBeforeSave.Unsubscribe(this); }
    int count = 0;
};

class SavingTest : public ::testing::Test {
protected:
    fs::path SaveFolder() const { return storage.path / "saves" / "save"; }
    fs::path FileOf(const std::string& id) const { return SaveFolder() / (id + ".save"); }
    std::vector<std::string> Infos() const { return log.Texts(Engine::LogType::Log); }
    std::vector<std::string> Errors() const { return log.Texts(Engine::LogType::Error); }

    StorageFolder storage;
    Engine::LogCapture log;
};

} // namespace SavingTests
