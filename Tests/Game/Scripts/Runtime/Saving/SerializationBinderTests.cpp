/*
 * Checks how old library and type names in a save file are turned into current ones, first as
 * plain string rules and then with a whole file. The string tests call RenamingData::Process and
 * CustomBinder::BindToName directly. The file fixture writes a binary save under old names, and
 * Start runs a save system over it with or without a binder. The binder must be set before Init,
 * which reads the file, and its output must equal the names under which Score is registered here.
 */
#include <atomic>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "Engine/Engine.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Serialization/NrbfWriter.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/SaveSystem.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/Saveable.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Serialization/SavedTypeNames.h"
#include "Game/Scripts/Runtime/Saving/SerializationBinder.h"

namespace {

namespace fs = std::filesystem;
using Game::Scripts::Runtime::Saving::SerializationBinder;
using namespace Tavrin::Saving::Runtime;

// The saved payload. Its reflected field names, points and best, are the ones the fixture writes
// into the file.
struct Score {
    std::int32_t points = 0;
    Engine::Vector3 best{0};
};

// The default is a zeroed Score, so the 1234 expected later can only come from the file.
class ScoreSave : public Saveable<Score> {
public:
    void LoadDefault() override { File() = Score{}; }
    Score& Data() { return File(); }
};

} // namespace

ENGINE_REFLECT(Score) {
    type.Name("Tests.Binder.Score").Field("points", &Score::points).Field("best", &Score::best);
}
ENGINE_REFLECT(ScoreSave) {
    type.Name("Tests.Binder.ScoreSave").Base<SaveableBase>();
}
// The name a type has in files is separate from its reflected name, Tests.Binder.Score. A bound
// type and library must match this pair to be read as a Score.
TAVRIN_SAVED_TYPES(names) {
    names.Add<Score>("Game.Saving.Score", "Game.Saving");
}

namespace {

using Rename = SerializationBinder::RenamingData;

// A key is replaced throughout the value before the next key is tried, so the order of keys
// matters. With "bb" before "a", "aab" would end as "bbb" and not as "bb".
TEST(SerializationBinder, RenamingReplacesEveryOccurrenceOfEachKeyInOrder) {
    struct Case {
        std::vector<std::string> oldKeys;
        std::string newKey;
        std::string value;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{"Old"}, "New", "Old.Old.Type", "New.New.Type"},
        // The second key sees the first one's result: "aab" -> "bbb" -> "bb".
        {{"a", "bb"}, "b", "aab", "bb"},
        {{"x"}, "y", "no match", "no match"},
        {{"Old"}, "New", "old", "old"}, // case-sensitive
        {{""}, "z", "keep", "keep"},
    };
    for (const auto& c : cases) {
        Rename r{c.oldKeys, c.newKey};
        EXPECT_EQ(r.Process(c.value), c.expected) << c.value;
    }
}

TEST(SerializationBinder, ConvertsTheFirstMatchingLibraryThenRenamesBothNames) {
    Engine::LogCapture log;
    SerializationBinder::CustomBinder binder;
    // Lib.B stands in both conversions and the first one wins, so Lib.Second must not appear.
    binder._conversions = {{{"Lib.A", "Lib.B"}, "Lib.First"}, {{"Lib.B"}, "Lib.Second"}};
    binder._keysReplayser = {{{"Lib."}, "Game."}, {{"Game.First"}, "Game.Saving"}};
    // The library goes Lib.B, Lib.First, Game.First, Game.Saving: one conversion, then both
    // renaming rules in turn. The type skips the conversion and is changed by the first rule
    // alone.
    const auto bound = binder.BindToName("Lib.B", "Lib.Old.Score");
    EXPECT_EQ(bound.library, "Game.Saving");
    EXPECT_EQ(bound.type, "Game.Old.Score");
    // The log has to show the names as they came in and the converted library before its renaming.
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Lib.B"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Lib.Old.Score"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Lib.First"));
    // Names that match no rule come back unchanged.
    const auto untouched = binder.BindToName("Other", "Type");
    EXPECT_EQ(untouched.library, "Other");
    EXPECT_EQ(untouched.type, "Type");
}

class BinderFileTest : public ::testing::Test {
protected:
    BinderFileTest() {
        // The process id and this counter give each fixture its own folder, so parallel or
        // repeated tests do not share files.
        static std::atomic<int> n{0};
        storage = fs::temp_directory_path() /
                  ("tv-binder-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(storage);
        Engine::Platform::SetPersistentDataPath(storage);
        // A file written before the game's library and namespace were renamed.
        Engine::Nrbf::Graph g;
        // The library is stored as the full assembly string, and the conversion in the test below
        // lists that whole string as its key.
        auto& old = g.NewClass("OldGame.Saving.Score",
                               "OldGame, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
        old.Add("points", Engine::Nrbf::Value(std::int32_t{1234}));
        auto& best = g.NewClass("Engine.Vector3", "Engine.Core");
        best.Add("x", Engine::Nrbf::Value(1.0f))
            .Add("y", Engine::Nrbf::Value(2.0f))
            .Add("z", Engine::Nrbf::Value(3.0f));
        // The vector is a separate class node that the score refers to, so its own type name
        // passes through the loading as well.
        old.Add("best", Engine::Nrbf::Value(&best));
        g.SetRoot(&old);
        const auto bytes = Engine::Nrbf::Writer::Write(g);
        fs::create_directories(storage / "saves" / "save");
        // The file name has to match the id "score" that Start gives the save.
        std::ofstream(storage / "saves" / "save" / "score.save", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The error_code overload keeps a failed clean-up from throwing out of the destructor.
    ~BinderFileTest() override {
        std::error_code ec;
        fs::remove_all(storage, ec);
        Engine::Platform::Reset();
    }
    // Registers the save and sets the binder before Init, since the result is read as soon as
    // Start returns. A null binder means names are looked up as they stand in the file.
    ScoreSave* Start(SerializationBinder* binder) {
        auto* system = runtime.Assets().Create<SaveSystem>("SaveSystem");
        auto* save = runtime.Assets().Create<ScoreSave>("score");
        save->SaveId() = SaveID("score");
        system->Saves().push_back(save);
        system->SetSerializationBinder(binder);
        system->Init();
        return save;
    }

    fs::path storage;
    Engine::LogCapture log;
    Engine::Runtime runtime;
};

TEST_F(BinderFileTest, AnOlderFileReadsThroughTheBinder) {
    auto* binder = runtime.Assets().Create<SerializationBinder>("binder");
    // The library is converted to Game.Saving as a whole. The renaming then turns
    // OldGame.Saving.Score into Game.Saving.Score and finds nothing to replace in the library.
    binder->Custom()._conversions = {
        {{"OldGame, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"}, "Game.Saving"}};
    binder->Custom()._keysReplayser = {{{"OldGame."}, "Game."}};
    ScoreSave* save = Start(binder);
    ASSERT_TRUE(save->SuccessfulyLoaded()) << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
    EXPECT_EQ(save->Data().points, 1234);
    EXPECT_EQ(save->Data().best, Engine::Vector3(1, 2, 3));
}

// The old type name is unknown without a binder, so the load fails with an error naming it, and
// the data stays on disk under the .corrupt name.
TEST_F(BinderFileTest, WithoutTheBinderTheOldFileIsKeptAsideUnread) {
    ScoreSave* save = Start(nullptr);
    EXPECT_FALSE(save->SuccessfulyLoaded());
    EXPECT_TRUE(fs::exists(storage / "saves" / "save" / "score.save.corrupt"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "OldGame.Saving.Score"));
}

} // namespace
