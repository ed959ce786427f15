// Saves that are there but cannot be used as they are: read only in part, unreadable, or not a file.
#include <algorithm>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/DataModelSave.h"
#include "SavingTestSupport.h"

using namespace SavingTests;
using ::testing::HasSubstr;
namespace MVVM = Tavrin::MVVM::Runtime;
namespace Members = Tavrin::MVVM::Runtime::Members;

namespace {

// A model "m-7f3a" with saved members "coins-id" (default 10) and, optionally, "old-id".
struct Wallet {
    MVVM::DataModel* model = nullptr;
    Members::IntProperty* coins = nullptr;
};

// The guid is used as given, without the model's guid in front. Two wallets in one session
// therefore have members with the same guid, and the model they belong to tells them apart.
Members::IntProperty* AddInt(Session& s, MVVM::DataModel* model, const std::string& guid) {
    auto* m = s.runtime->Assets().Create<Members::IntProperty>(guid);
    m->SetGUIDValue(Tavrin::Core::Runtime::GUIDField(guid, "NO_ID", false));
    m->SetSaveStateFlag(true);
    model->AddMember(m);
    return m;
}

// Adds the model to the save's list, so it must be called before Init for the wallet to be loaded.
// The optional second member lets a file contain something that a later session no longer
// declares.
Wallet MakeWallet(Session& s, DataModelSave* save, const std::string& guid, bool withOldMember = false) {
    Wallet w;
    w.model = s.runtime->Assets().Create<MVVM::DataModel>(guid);
    w.model->SetGUID(guid);
    w.coins = AddInt(s, w.model, "coins-id");
    w.coins->SetDefaultValue(10);
    if (withOldMember) {
        AddInt(s, w.model, "old-id")->SetValue(3);
    }
    save->Models().push_back(w.model);
    return w;
}

// Overwrites the first match in a copy, leaving the caller's bytes as they were. The new text must
// not be longer than the old: equal lengths keep all other bytes in place, and a longer one could
// run past the end. If nothing matches, the test fails and the bytes come back unchanged.
std::vector<std::uint8_t> Replaced(std::vector<std::uint8_t> bytes, const std::string& from,
                                   const std::string& to) {
    auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
    EXPECT_NE(at, bytes.end()) << from;
    if (at != bytes.end()) {
        std::copy(to.begin(), to.end(), at);
    }
    return bytes;
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        out.push_back(e.path().filename());
    }
    // Directory iteration has no specified order, so the names are sorted to make comparisons
    // stable.
    std::sort(out.begin(), out.end());
    return out;
}

struct FlipCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    const char* from;
    const char* to;
};

class FlippedSaveTest : public SavingTest, public ::testing::WithParamInterface<FlipCase> {};

} // namespace

// One changed letter keeps the saved 250 from reaching its member, which falls back to 10. The
// loss must be reported once and the original bytes kept, since the next save replaces the file.
TEST_P(FlippedSaveTest, IsKeptBesideTheNewFileWithOneErrorNamingIt) {
    {
        Session s;
        auto* save = s.AddSave<DataModelSave>("wallet");
        Wallet w = MakeWallet(s, save, "m-7f3a");
        s.system->Init();
        w.coins->SetValue(250);
        s.system->SaveAll();
    }
    const auto flipped = Replaced(ReadBytes(FileOf("wallet")), GetParam().from, GetParam().to);
    WriteBytes(FileOf("wallet"), flipped);

    // Drops what the first session logged, so the error count below covers the second session
    // alone.
    log.Clear();
    Session s;
    auto* save = s.AddSave<DataModelSave>("wallet");
    Wallet w = MakeWallet(s, save, "m-7f3a");
    s.system->Init();
    EXPECT_EQ(w.coins->Value(), 10);
    // Asserted rather than expected, because the lines below index the first error and must not
    // run on an empty list.
    ASSERT_EQ(Errors().size(), 1u) << ::testing::PrintToString(Errors());
    EXPECT_THAT(Errors()[0],
                HasSubstr("SaveSystem: wallet: " + FileOf("wallet").string() + " was read only in part"));
    const fs::path kept = FileOf("wallet").string() + ".unread";
    EXPECT_THAT(Errors()[0], HasSubstr("a copy of the file was kept as " + kept.string()));
    ASSERT_TRUE(fs::is_regular_file(kept));
    EXPECT_EQ(ReadBytes(kept), flipped);

    // The next save rewrites the file; the player's old one stays beside it.
    s.system->SaveAll();
    EXPECT_TRUE(s.system->LastSaveComplete());
    EXPECT_NE(ReadBytes(FileOf("wallet")), flipped);
    EXPECT_EQ(ReadBytes(kept), flipped);
}

// The first two cases change an identifier, so the stored data no longer matches the model or
// member that looks for it. The other two change a field name inside the stored structure. All
// four replacements keep the length.
INSTANTIATE_TEST_SUITE_P(Cases, FlippedSaveTest,
                         ::testing::Values(FlipCase{"ModelGuid", "m-7f3a", "m-7f3b"},
                                           FlipCase{"MemberGuid", "coins-id", "coint-id"},
                                           FlipCase{"RecordMemberName", "guid", "gvid"},
                                           FlipCase{"EntryMemberName", "key", "kex"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Here the file holds more than the session asks for: a retired model and a dropped member. The
// current wallet still finds all it needs, so nothing counts as lost, unlike a changed guid that
// leaves a current model or member without its data.
TEST_F(SavingTest, AnOlderFileWithEntriesAndMembersNoLongerUsedLoadsWithoutComplaint) {
    {
        Session s;
        auto* save = s.AddSave<DataModelSave>("wallet");
        Wallet w = MakeWallet(s, save, "m-7f3a", true);
        MakeWallet(s, save, "m-retired");
        s.system->Init();
        w.coins->SetValue(250);
        s.system->SaveAll();
    }
    log.Clear();
    Session s;
    auto* save = s.AddSave<DataModelSave>("wallet");
    Wallet w = MakeWallet(s, save, "m-7f3a");
    s.system->Init();
    EXPECT_EQ(w.coins->Value(), 250);
    EXPECT_TRUE(save->SuccessfulyLoaded());
    EXPECT_THAT(Errors(), ::testing::IsEmpty());
    EXPECT_FALSE(fs::exists(FileOf("wallet").string() + ".unread"));
}

TEST_F(SavingTest, AFileThatCannotBeReadStaysWhereItIsAndIsNotOverwritten) {
    {
        Session s;
        auto* counter = s.AddSave<CounterSave>("counter");
        s.system->Init();
        counter->Value() = 41;
        s.system->SaveAll();
    }
    // A file there that cannot be opened: without read permission for a user; for root, who reads
    // anything else, a write-only kernel setting whose write would be harmless.
    const fs::path writeOnly = "/proc/sys/vm/compact_memory";
    // Permission bits do not stop root from reading, so clearing them would leave the file
    // readable and the test without its subject.
    const bool root = ::geteuid() == 0;
    if (root) {
        if (!fs::exists(writeOnly)) {
            GTEST_SKIP() << "no unreadable file to test with";
        }
        // A symlink cannot be created over an existing path, so the real save is removed first.
        fs::remove(FileOf("counter"));
        fs::create_symlink(writeOnly, FileOf("counter"));
    } else {
        fs::permissions(FileOf("counter"), fs::perms::none);
    }
    // The content cannot be read for a comparison, so the check looks at what can be seen from
    // outside: the link's target for root, the cleared permission bits otherwise.
    const auto unchanged = [&] {
        return root ? fs::read_symlink(FileOf("counter")) == writeOnly
                    : fs::status(FileOf("counter")).permissions() == fs::perms::none;
    };

    log.Clear();
    Session s;
    auto* counter = s.AddSave<CounterSave>("counter");
    s.system->Init();
    // The counter's default is -1, not the 41 that was saved, so the failed read is told apart
    // from a successful one.
    EXPECT_EQ(counter->Value(), -1);
    EXPECT_FALSE(counter->SuccessfulyLoaded());
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error,
                     "SaveSystem: counter could not be read and takes its default values: Cannot read " +
                         FileOf("counter").string()));
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "the file stays where it is and this save is not written"));
    // A file that could not be opened says nothing about its content, so it is not set aside as
    // corrupt.
    EXPECT_FALSE(fs::exists(FileOf("counter").string() + ".corrupt"));
    EXPECT_TRUE(unchanged());

    counter->Value() = 1;
    s.system->SaveAll();
    // One skipped save makes the whole run incomplete, even though the other save is still written
    // and named in the last info message.
    EXPECT_FALSE(s.system->LastSaveComplete());
    EXPECT_TRUE(unchanged()) << "not overwritten";
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "SaveSystem: counter could not be saved: " +
                                                         FileOf("counter").string() + " is left as it is"));
    EXPECT_THAT(Infos().back(), HasSubstr("Next Saves is saved: \nSTATIC_CONTAINER\n"));
    EXPECT_THAT(Infos().back(), ::testing::Not(HasSubstr("counter")));
    // Access is given back for the ordinary user. For root the path is a link, and changing
    // permissions through it would follow it to the kernel file.
    if (!root) {
        fs::permissions(FileOf("counter"), fs::perms::owner_all);
    }
}

// Each kind misleads a plain open or existence check in its own way. Opening a pipe for reading
// waits for a writer, so the test would hang. The null device reads as an empty file. A dangling
// link looks absent unless the link itself is examined.
TEST_F(SavingTest, SomethingOtherThanAFileAtASavePathIsReportedAndLeftAlone) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* kind;
    };
    const Case cases[] = {
        {"folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }, "a folder"},
        {"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "a pipe"},
        {"device link", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }, "a device"},
        {"dangling link", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone", p); },
         "a link to nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from an empty folder, because the maker needs the save path to be free.
        fs::remove_all(SaveFolder());
        fs::create_directories(SaveFolder());
        c.make(FileOf("counter"));
        // Looks at the link itself. Following it would give the target's type and miss a link that
        // had been replaced by a regular file.
        const auto kindBefore = fs::symlink_status(FileOf("counter")).type();

        log.Clear();
        Session s;
        auto* counter = s.AddSave<CounterSave>("counter");
        s.system->Init();
        EXPECT_EQ(counter->Value(), -1);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "SaveSystem: counter takes its default values: " +
                                                             FileOf("counter").string() + " is " + c.kind +
                                                             ", not a save file"));
        s.system->SaveAll();
        EXPECT_FALSE(s.system->LastSaveComplete());
        EXPECT_EQ(fs::symlink_status(FileOf("counter")).type(), kindBefore) << "never replaced";
        EXPECT_TRUE(fs::is_regular_file(FileOf("STATIC_CONTAINER"))) << "the other saves are written";
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "SaveSystem: counter could not be saved"));
    }
}

// A save passes through a temporary file, and this puts something in the way at the expected name.
// A folder cannot be opened for writing, a pipe would wait for a reader, and a link would send the
// bytes to the outside file.
TEST_F(SavingTest, ALeftoverAtTheTemporaryPathNeverBlocksNorRedirectsAWrite) {
    const fs::path outside = storage.path / "outside.bin";
    WriteBytes(outside, {1, 2, 3});
    const std::function<void(const fs::path&)> leftovers[] = {
        [](const fs::path& p) { fs::create_directories(p / "inside"); },
        [&](const fs::path& p) { fs::create_symlink(outside, p); },
        [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
    };
    for (std::size_t i = 0; i < std::size(leftovers); ++i) {
        SCOPED_TRACE(i);
        fs::remove_all(SaveFolder());
        fs::create_directories(SaveFolder());
        const fs::path temp = FileOf("counter").string() + ".tmp";
        leftovers[i](temp);
        {
            Session s;
            auto* counter = s.AddSave<CounterSave>("counter");
            s.system->Init();
            // Gives 5, 6 and 7 over the three rounds, none of them the default -1, so the value
            // read back must come from this round's write.
            counter->Value() = static_cast<std::int32_t>(i) + 5;
            s.system->SaveAll();
            EXPECT_TRUE(s.system->LastSaveComplete());
        }
        Session s;
        auto* counter = s.AddSave<CounterSave>("counter");
        s.system->Init();
        EXPECT_EQ(counter->Value(), static_cast<std::int32_t>(i) + 5);
        // The outside file still has its three bytes, so the write did not go through the link.
        EXPECT_EQ(ReadBytes(outside), (std::vector<std::uint8_t>{1, 2, 3}));
        // The status is taken without following links, so this checks that the leftover entry
        // itself is still there, not the file it points to.
        EXPECT_TRUE(fs::exists(fs::symlink_status(temp))) << "the leftover is not ours to remove";
        // The three entries are the counter's save, the static container's save and the leftover.
        // A fourth would be a temporary that the write had left behind.
        EXPECT_EQ(FilesIn(SaveFolder()).size(), 3u) << "no stray temporary stays behind";
    }
}

// The assets come from JSON, so a plain runtime is used instead of a session. A number where the
// list of models belongs makes the first asset fail and the load return false, yet the system in
// the same file is still created and usable.
TEST_F(SavingTest, ASaveAssetThatFailedToLoadRegistersAndWritesNothing) {
    Engine::Runtime runtime;
    EXPECT_FALSE(runtime.Assets().LoadJson({{"saves.json", nlohmann::json::parse(R"({"assets": [
        {"$type": "Tavrin.Saving.Runtime.DataModelSave", "guid": "broken", "_models": 5},
        {"$type": "Tavrin.Saving.Runtime.SaveSystem", "guid": "system", "_saves": [{"$asset": "broken"}]}
    ]})")}}));
    auto* system = runtime.Assets().Find<SaveSystem>("system");
    ASSERT_NE(system, nullptr);
    // The system's list reads it as none, so nothing of it is registered.
    EXPECT_TRUE(log.Contains(
        Engine::LogType::Error,
        "saves.json: /assets/1/_saves/0: the asset broken did not load; the reference reads as none"));
    log.Clear();
    system->Init();
    system->SaveAll();
    // The static container is written even with no other save registered, so a single file is
    // expected, not an empty folder.
    EXPECT_EQ(FilesIn(SaveFolder()), (std::vector<fs::path>{"STATIC_CONTAINER.save"}));
    EXPECT_THAT(Infos().back(), ::testing::EndsWith("Next Saves is saved: \nSTATIC_CONTAINER\n"));
}
