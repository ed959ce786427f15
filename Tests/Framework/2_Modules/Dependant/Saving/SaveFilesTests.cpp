/*
 * Runs the save system against real files in the fixture's storage folder and checks values, file
 * bytes and log text together. A Session plays one run of the game: saves are added, Init loads
 * them, values change and SaveAll writes them. Where a restart matters, the first Session lives in
 * an inner block, so it is gone before the next one opens and only the files carry data across.
 * Between two sessions a test may damage, replace or hand-build a file to see how the next Init
 * copes. The log outlives the sessions, so tests clear it before matching messages exactly.
 */
#include <gmock/gmock.h>

#include "Engine/Serialization/NrbfWriter.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/SavePackage.h"
#include "SavingTestSupport.h"

using namespace SavingTests;
using ::testing::HasSubstr;

namespace {

// The known values differ from what a fresh Progress gets, such as level 12 against 1, coins 40
// against 100 and gems 2 against 7, so a load that fell back to defaults can't pass as a round
// trip. The floats are exact in binary, which lets ExpectSame use plain equality, and playSeconds
// is above 4294967295, so cutting it to 32 bits would show.
Progress SampleProgress() {
    Progress p;
    p.level = 12;
    p.volume = 0.25f;
    p.tutorialDone = true;
    p.name = "Ana \xC3\xA9";
    p.spawn = {1.5f, -2.0f, 3.25f};
    p.cell = {4, -5, 6};
    p.facing = Engine::Quaternion(0.5f, 0.5f, -0.5f, 0.5f);
    p.stars = {3, 1, 2};
    p.playSeconds = 9876543210LL;
    p.coins = 40;
    p.gems = 2;
    return p;
}

// Compares field by field with EXPECT, so one mismatch is reported by name and the rest are still
// checked. A field added to Progress goes unverified until it is set in SampleProgress and
// compared here.
void ExpectSame(const Progress& a, const Progress& b) {
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.volume, b.volume);
    EXPECT_EQ(a.tutorialDone, b.tutorialDone);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.spawn, b.spawn);
    EXPECT_EQ(a.cell, b.cell);
    EXPECT_EQ(a.facing, b.facing);
    EXPECT_EQ(a.stars, b.stars);
    EXPECT_EQ(a.playSeconds, b.playSeconds);
    EXPECT_EQ(a.coins, b.coins);
    EXPECT_EQ(a.gems, b.gems);
}

} // namespace

TEST_F(SavingTest, FilesLieUnderTheStorageFolderInTheCurrentSlot) {
    Session s;
    // Paths are built by joining text: root, slot, then key plus ".save". The folder paths end
    // with a slash, so the next part is appended directly.
    EXPECT_EQ(s.system->RootSavePath(), storage.path.string() + "/saves/");
    EXPECT_EQ(s.system->CurrentSavePath(), storage.path.string() + "/saves/save/");
    EXPECT_EQ(s.system->GetFilePath("progress"), storage.path.string() + "/saves/save/progress.save");
    // A slot name that already ends with a slash gets no second one.
    EXPECT_EQ(s.system->GetSubFolderPath("slot/"), s.system->GetSubFolderPath("slot"));
}

TEST_F(SavingTest, ConfigurationFaultsStopWithTheirMessages) {
    Session s;
    // The fault is set on a live system, and the path lookup throws instead of returning some
    // fallback folder.
    s.system->Directory().path._type = static_cast<SavePath::PathType>(1);
    EXPECT_THAT([&] { (void)s.system->GetFilePath("x"); },
                ::testing::ThrowsMessage<Engine::Error>(::testing::StrEq("Save path not found")));

    std::vector<std::uint8_t> bytes;
    // The type is refused in both directions. No successful Serialize has filled the buffer when
    // Deserialize gets it, so this message only comes out if the type is judged before the
    // content.
    const auto badType = static_cast<SerializationType>(1);
    EXPECT_THAT([&] { SaveSystem::Core::Serialize(badType, bytes, std::any(std::int32_t{1})); },
                ::testing::ThrowsMessage<Engine::Error>(::testing::StrEq("Invalid serialization type")));
    EXPECT_THAT([&] { SaveSystem::Core::Deserialize(badType, bytes); },
                ::testing::ThrowsMessage<Engine::Error>(::testing::StrEq("Invalid serialization type")));
}

TEST_F(SavingTest, ABrokenSettingIsRefusedBeforeAnyPlayerFileIsTouched) {
    {
        // Writes one good file first, so that the cases below have something to lose. The block
        // closes this Session before any case opens its own.
        Session s;
        auto* counter = s.AddSave<CounterSave>("counter");
        s.system->Init();
        counter->Value() = 5;
        s.system->SaveAll();
    }
    const auto before = ReadBytes(FileOf("counter"));
    struct Case {
        // The expected message doubles as the trace label, and breakIt is a plain function
        // pointer, so the lambdas in the table can't capture anything.
        const char* message;
        void (*breakIt)(DirectorySettings&);
    };
    const Case cases[] = {
        {"Save path not found",
         [](DirectorySettings& d) { d.path._type = static_cast<SavePath::PathType>(1); }},
        {"Invalid serialization type",
         [](DirectorySettings& d) { d.serializationType = static_cast<SerializationType>(3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Session s;
        auto* counter = s.AddSave<CounterSave>("counter");
        // The setting is broken after the save is added but before Init, so Init is the first call
        // to meet it.
        c.breakIt(s.system->Directory());
        const auto error = ::testing::ThrowsMessage<Engine::Error>(::testing::StrEq(c.message));
        // A bad setting is thrown to the caller from Init, Load and SaveAll alike. A bad file is
        // handled differently: BadFileTest expects Init to log it and carry on. Treating a wrong
        // setting like a bad file would set aside good player data.
        EXPECT_THAT([&] { s.system->Init(); }, error);
        EXPECT_THAT([&] { s.system->Load(*counter); }, error);
        EXPECT_THAT([&] { s.system->SaveAll(); }, error);
        // Neither set aside as corrupt nor overwritten.
        EXPECT_EQ(ReadBytes(FileOf("counter")), before);
        // The two entries are the counter's file and the static container's. A leftover temporary
        // or a copy set aside would make it three.
        EXPECT_EQ(std::distance(fs::directory_iterator(SaveFolder()), fs::directory_iterator()), 2);
    }
}

TEST_F(SavingTest, FreshStartSaveRestartAndLoadGiveIdenticalTypedValues) {
    const Progress sample = SampleProgress();
    {
        Session s;
        auto* progress = s.AddSave<ProgressSave>("progress");
        s.system->Init();
        // The static container is listed first although the test never adds it: the system brings
        // its own. The suffix marks a save that found no file.
        EXPECT_THAT(Infos(), ::testing::Contains(std::string("SaveSystem: Next Saves is loaded: \n"
                                                             "STATIC_CONTAINER WITH DEFAULT VALUE\n"
                                                             "progress WITH DEFAULT VALUE\n")));
        EXPECT_FALSE(progress->SuccessfulyLoaded());
        EXPECT_EQ(progress->Data().level, 1);

        progress->Data() = sample;
        StaticContainer& c = *SaveSystem::Container();
        c.SetInt("launches", 3);
        c.SetFloat("ratio", 0.5f);
        c.SetBool("consent", true);
        // An empty string is stored on purpose as a present value. After the restart HasValue must
        // be true and GetString must return "" and not the fallback "none".
        c.SetString("player", "");
        // 1 << 40 is 1099511627776, too large for 32 bits, so the value only survives if its
        // 64-bit kind is kept.
        c.SetValue<std::int64_t>("big", std::int64_t{1} << 40);
        c.SetValue<Engine::Vector3>("where", Engine::Vector3(7, 8, 9));
        // Clearing here leaves only SaveAll's own output, which ElementsAre needs because it
        // allows no extra messages.
        log.Clear();
        s.system->SaveAll();
        EXPECT_THAT(Infos(), ::testing::ElementsAre(std::string("SaveSystem: Next Saves is saved: \n"
                                                                "STATIC_CONTAINER\n"
                                                                "progress\n")));
    }
    EXPECT_TRUE(fs::is_regular_file(FileOf("STATIC_CONTAINER")));
    EXPECT_TRUE(fs::is_regular_file(FileOf("progress")));
    EXPECT_FALSE(fs::exists(FileOf("progress").string() + ".tmp"));

    log.Clear();
    // The restart: everything read below can only come from the files, since the first Session and
    // its objects are gone. The missing suffix in the log and SuccessfulyLoaded both tell a real
    // load from a default.
    Session s;
    auto* progress = s.AddSave<ProgressSave>("progress");
    s.system->Init();
    EXPECT_THAT(Infos(), ::testing::Contains(std::string("SaveSystem: Next Saves is loaded: \n"
                                                         "STATIC_CONTAINER\n"
                                                         "progress\n")));
    EXPECT_TRUE(progress->SuccessfulyLoaded());
    ExpectSame(progress->Data(), sample);
    const StaticContainer& c = *SaveSystem::Container();
    EXPECT_EQ(c.GetInt("launches", 0), 3);
    EXPECT_EQ(c.GetFloat("ratio", 0), 0.5f);
    EXPECT_TRUE(c.GetBool("consent", false));
    EXPECT_TRUE(c.HasValue("player"));
    EXPECT_EQ(c.GetString("player", "none"), "");
    EXPECT_EQ(c.GetValue<std::int64_t>("big", 0), std::int64_t{1} << 40);
    EXPECT_EQ(c.GetValue<Engine::Vector3>("where", {}), Engine::Vector3(7, 8, 9));
    // Boxed primitives keep their exact kind: an Int32 is no Int64.
    EXPECT_THROW((void)c.GetValue<std::int64_t>("launches", 0), Engine::InvalidCastError);
}

TEST_F(SavingTest, AnInterruptedWriteLeavesTheLastGoodFile) {
    {
        Session s;
        auto* counter = s.AddSave<CounterSave>("counter");
        s.system->Init();
        counter->Value() = 41;
        s.system->SaveAll();
    }
    const auto good = ReadBytes(FileOf("counter"));
    // What a crash mid-write leaves behind: a half-written temporary beside the real file.
    WriteBytes(FileOf("counter").string() + ".tmp", {0x00, 0x01});

    Session s;
    auto* counter = s.AddSave<CounterSave>("counter");
    s.system->Init();
    EXPECT_TRUE(counter->SuccessfulyLoaded());
    EXPECT_EQ(counter->Value(), 41);

    // A save that cannot be written keeps its old file whole and does not stop the others.
    counter->Value() = 42;
    // The serializer can't write a long double, so the container fails as a whole while the
    // counter, saved in the same SaveAll, must still get through.
    SaveSystem::Container()->SetValue<long double>("unsaveable", 1.0L);
    const auto containerBefore = ReadBytes(FileOf("STATIC_CONTAINER"));
    s.system->SaveAll();
    EXPECT_EQ(ReadBytes(FileOf("STATIC_CONTAINER")), containerBefore);
    // The counter went from 41 to 42, so changed bytes prove that its write went ahead after the
    // container's failure. The container's unchanged bytes prove that a failed save doesn't empty
    // its old file.
    EXPECT_NE(ReadBytes(FileOf("counter")), good);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "SaveSystem: STATIC_CONTAINER could not be saved"));
    // The summary names only the saves that were written, so STATIC_CONTAINER is absent from it.
    EXPECT_THAT(Infos().back(), HasSubstr("Next Saves is saved: \ncounter\n"));
    // The stale temporary planted above is gone as well once the counter has been saved.
    EXPECT_FALSE(fs::exists(FileOf("counter").string() + ".tmp"));
}

// One way of spoiling a file. make receives the bytes of a properly saved progress file and
// returns what replaces them; a case may ignore its input. The name becomes part of the test's
// name, so it must be unique and hold only letters, digits or underscores.
struct BadFileCase {
    const char* name;
    std::function<std::vector<std::uint8_t>(const std::vector<std::uint8_t>& good)> make;
};

class BadFileTest : public SavingTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadFileTest, IsKeptAsideWhileThatSaveDefaultsAndTheOthersLoad) {
    {
        Session s;
        auto* progress = s.AddSave<ProgressSave>("progress");
        auto* counter = s.AddSave<CounterSave>("counter");
        s.system->Init();
        progress->Data() = SampleProgress();
        counter->Value() = 7;
        SaveSystem::Container()->SetInt("launches", 2);
        s.system->SaveAll();
    }
    // The spoiled bytes are kept, because later checks compare the file set aside with them byte
    // for byte.
    const auto bad = GetParam().make(ReadBytes(FileOf("progress")));
    WriteBytes(FileOf("progress"), bad);

    log.Clear();
    Session s;
    auto* progress = s.AddSave<ProgressSave>("progress");
    auto* counter = s.AddSave<CounterSave>("counter");
    // One unreadable file must not stop Init. ASSERT is used because the checks below mean nothing
    // if loading was cut short.
    ASSERT_NO_THROW(s.system->Init());
    EXPECT_FALSE(progress->SuccessfulyLoaded());
    EXPECT_EQ(progress->Data().level, 1);
    EXPECT_EQ(counter->Value(), 7);
    EXPECT_EQ(SaveSystem::Container()->GetInt("launches", 0), 2);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "SaveSystem: progress could not be loaded"));
    EXPECT_THAT(Infos(), ::testing::Contains(std::string("SaveSystem: Next Saves is loaded: \n"
                                                         "STATIC_CONTAINER\n"
                                                         "progress WITH DEFAULT VALUE\n"
                                                         "counter\n")));
    // The suffix goes after the full file name, giving progress.save.corrupt, so the copy no
    // longer has the path that the save reads and writes.
    const fs::path aside = FileOf("progress").string() + ".corrupt";
    ASSERT_TRUE(fs::is_regular_file(aside));
    EXPECT_EQ(ReadBytes(aside), bad);

    // The next save writes a fresh file and the player's old one stays where it was put.
    s.system->SaveAll();
    EXPECT_TRUE(fs::is_regular_file(FileOf("progress")));
    EXPECT_EQ(ReadBytes(aside), bad);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadFileTest,
    ::testing::Values(BadFileCase{"Garbage",
                                  [](auto&) {
                                      return std::vector<std::uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 's'};
                                  }},
                      BadFileCase{"Empty", [](auto&) { return std::vector<std::uint8_t>{}; }},
                      BadFileCase{"Truncated",
                                  [](const auto& good) {
                                      // Keeps the first half, rounded down: 301 bytes would become
                                      // 150. The start is still valid, so the damage only shows
                                      // once reading is under way.
                                      return std::vector<std::uint8_t>(good.begin(),
                                                                       good.begin() + good.size() / 2);
                                  }},
                      BadFileCase{"OtherValueType",
                                  [](auto&) {
                                      // A well-formed file whose value is a lone Int32 and not a
                                      // progress record. Decoding succeeds, so the mismatch has to
                                      // be caught when the value is handed to the save.
                                      std::vector<std::uint8_t> out;
                                      SaveSystem::Core::Serialize(SerializationType::Binary, out,
                                                                  std::any(std::int32_t{5}));
                                      return out;
                                  }},
                      BadFileCase{"UnknownType",
                                  [](auto&) {
                                      // The structure is valid here too, but the class it names
                                      // isn't one the saves use.
                                      Engine::Nrbf::Graph g;
                                      auto& c = g.NewClass("Anything.Else", "Elsewhere");
                                      c.Add("x", Engine::Nrbf::Value(std::int32_t{1}));
                                      g.SetRoot(&c);
                                      return Engine::Nrbf::Writer::Write(g);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavingTest, AnOlderRecordWithoutNewFieldsTakesTheirAdaptedValues) {
    // A file from before coins and gems existed.
    Engine::Nrbf::Graph g;
    // The record carries the type and library names of Progress, so it is read as one, yet it
    // holds just two fields. Missing fields don't count as a failed load: SuccessfulyLoaded stays
    // true, and coins and gems come out as 100 and 7.
    auto& old = g.NewClass(ProgressTypeName, ProgressLibrary);
    old.Add("level", Engine::Nrbf::Value(std::int32_t{9}));
    old.Add("name", Engine::Nrbf::Value("old"));
    g.SetRoot(&old);
    WriteBytes(FileOf("progress"), Engine::Nrbf::Writer::Write(g));

    Session s;
    auto* progress = s.AddSave<ProgressSave>("progress");
    s.system->Init();
    ASSERT_TRUE(progress->SuccessfulyLoaded());
    EXPECT_EQ(progress->Data().level, 9);
    EXPECT_EQ(progress->Data().name, "old");
    EXPECT_EQ(progress->Data().coins, 100);
    EXPECT_EQ(progress->Data().gems, 7);

    // Fields the file holds win over adapted values.
    progress->Data().coins = 3;
    // Now the file does hold coins. If adapted values were applied after the file's fields, the
    // reload would turn 3 back into 100.
    s.system->SaveAll();
    s.system->LoadAll();
    EXPECT_EQ(progress->Data().coins, 3);
}

TEST_F(SavingTest, PackagesKeepTheirSubSavesInOneFile) {
    // Both sessions build the package through this helper, because entries find their sub-saves
    // again by ID. Only the package is added to the system; a and b are created as bare assets and
    // reach it through SubSaves.
    auto makePackage = [](Session& s) {
        auto* package = s.AddSave<SavePackage>("package");
        auto* a = s.runtime->Assets().Create<CounterSave>("a");
        auto* b = s.runtime->Assets().Create<ProgressSave>("b");
        a->SaveId() = SaveID("a");
        b->SaveId() = SaveID("b");
        package->SubSaves() = {a, b};
        return std::tuple{package, a, b};
    };
    {
        Session s;
        auto [package, a, b] = makePackage(s);
        s.system->Init();
        EXPECT_FALSE(a->SuccessfulyLoaded());
        EXPECT_EQ(a->Value(), -1);
        EXPECT_EQ(b->Data().level, 1);
        // Sub-saves are registered under their own IDs as well, which is why an ID taken by one of
        // them can clash further down.
        EXPECT_TRUE(s.system->ContainsSave("a"));
        a->Value() = 5;
        b->Data().level = 4;
        s.system->SaveAll();
    }
    EXPECT_FALSE(fs::exists(FileOf("a")));
    EXPECT_TRUE(fs::exists(FileOf("package")));

    // A package file that lacks one sub-save's entry loads the others and defaults that one.
    {
        // The package file decodes to a list with one entry per sub-save, in SubSaves order.
        // Erasing index 1 therefore drops b and leaves a, and the edited list is written back as
        // an otherwise valid file.
        auto entries = std::any_cast<std::vector<AdaptableSave::Entry>>(
            SaveSystem::Core::Deserialize(SerializationType::Binary, ReadBytes(FileOf("package"))));
        ASSERT_EQ(entries.size(), 2u);
        entries.erase(entries.begin() + 1);
        std::vector<std::uint8_t> bytes;
        SaveSystem::Core::Serialize(SerializationType::Binary, bytes, std::any(entries));
        WriteBytes(FileOf("package"), bytes);
    }
    Session s;
    auto [package, a, b] = makePackage(s);
    // A sub-save whose ID is taken stays out of the package instead of failing it.
    auto* twin = s.runtime->Assets().Create<ProgressSave>("twin");
    // The ID "a" is already held by the counter, and twin comes later in the list, so twin is the
    // one refused.
    twin->SaveId() = SaveID("a");
    package->SubSaves().push_back(twin);
    s.system->Init();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "The saveID a of twin"));
    EXPECT_EQ(a->Value(), 5);
    EXPECT_EQ(b->Data().level, 1);
    EXPECT_EQ(twin->Data().level, 1);
    // A missing entry is a matter for that sub-save alone: the package and a report success, while
    // b falls from the saved 4 back to its default 1.
    EXPECT_TRUE(package->SuccessfulyLoaded());
    EXPECT_TRUE(a->SuccessfulyLoaded());
    EXPECT_FALSE(b->SuccessfulyLoaded()) << "b fell back to its defaults";
    EXPECT_FALSE(twin->SuccessfulyLoaded()) << "twin is kept out of the file";
    // The next save must put b's entry back, so 6 survives the reload. Twin stays at 1 because
    // nothing of it is ever written.
    b->Data().level = 6;
    s.system->SaveAll();
    s.system->LoadAll();
    EXPECT_EQ(a->Value(), 5);
    EXPECT_EQ(b->Data().level, 6);
    EXPECT_EQ(twin->Data().level, 1);
}
