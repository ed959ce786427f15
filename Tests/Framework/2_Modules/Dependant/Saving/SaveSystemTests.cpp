/*
 * Checks which save may use which file, and when: unique IDs, the enabled switch, the hook before
 * saving, and slots that are switched, copied and deleted. The counter save serves as a probe,
 * since it holds 0 when just created and -1 once defaults are applied, so any other value was set
 * by a test or read from a file. The last tests need no Session and check the static container,
 * adapted values and save IDs on their own.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Framework/2_Modules/Dependant/Saving/Runtime/AutoSaver/AutoSaver.h"
#include "SavingTestSupport.h"

using namespace SavingTests;
using ::testing::Contains;
using ::testing::HasSubstr;

TEST_F(SavingTest, ASecondSaveWithATakenIdIsRefusedAndNeverWritesTheFirstOnesFile) {
    {
        Session s;
        auto* first = s.AddSave<CounterSave>("shared");
        // The save added first keeps the ID. The refused one stays usable in memory, and Init
        // still gives it default values, which is why "shared" appears twice in the load summary
        // but once in the save summary.
        auto* second = s.AddSave<CounterSave>("shared");
        s.system->Init();
        EXPECT_THAT(Errors(),
                    Contains(fmt::format("SaveSystem: The saveID shared of {0} are already exists, it "
                                         "must be unique!",
                                         second->ToString())));
        CounterSave* registered = nullptr;
        ASSERT_TRUE(s.system->GetSavedItem("shared", registered));
        EXPECT_EQ(registered, first);
        EXPECT_THAT(Infos(), Contains(std::string("SaveSystem: Next Saves is loaded: \n"
                                                  "STATIC_CONTAINER WITH DEFAULT VALUE\n"
                                                  "shared WITH DEFAULT VALUE\n"
                                                  "shared WITH DEFAULT VALUE\n")));
        first->Value() = 1;
        second->Value() = 2;
        log.Clear();
        s.system->SaveAll();
        EXPECT_THAT(Infos(),
                    Contains(std::string("SaveSystem: Next Saves is saved: \nSTATIC_CONTAINER\nshared\n")));
        // Saving the refused one by itself is an error too. The log was cleared before SaveAll, so
        // a count of one also shows that SaveAll skipped it without an error.
        s.system->Save(*second);
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    }
    Session s;
    auto* first = s.AddSave<CounterSave>("shared");
    auto* second = s.AddSave<CounterSave>("shared");
    s.system->Init();
    // Had the second save reached the file, this would be 2.
    EXPECT_EQ(first->Value(), 1);
    EXPECT_EQ(second->Value(), -1);
    s.system->Load(*second);
    EXPECT_EQ(second->Value(), -1) << "a refused save never reads the holder's file, also alone";
}

TEST_F(SavingTest, ADisabledSystemTouchesNoFileYetKeepsItsAutosaver) {
    // These bytes are no valid save. An enabled system would set the file aside or overwrite it,
    // so finding them unchanged proves that it was never handled.
    WriteBytes(FileOf("counter"), {1, 2, 3});
    Session s;
    auto* counter = s.AddSave<CounterSave>("counter");
    s.system->Enabled() = false;
    s.system->Init();
    ASSERT_NE(s.system->AutoSaver(), nullptr);
    EXPECT_EQ(s.system->AutoSaver()->Owner().Name(), "autosaver");
    // The value is still 0 and not -1: a disabled Init doesn't even apply defaults.
    EXPECT_EQ(counter->Value(), 0);
    EXPECT_FALSE(s.system->LoadFile("counter").has_value());
    SaveCounter saves;
    s.system->SaveAll();
    s.system->SaveFile(std::any(std::int32_t{1}), "counter");
    EXPECT_EQ(saves.count, 0);
    EXPECT_EQ(ReadBytes(FileOf("counter")), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_FALSE(fs::exists(FileOf("STATIC_CONTAINER")));
    EXPECT_TRUE(Infos().empty());
}

TEST_F(SavingTest, OnBeforeSaveRunsFirstSoItsChangesAreWritten) {
    Session s;
    auto* counter = s.AddSave<CounterSave>("counter");
    s.system->Init();
    // The event is static and outlives the Session, while the handler refers to a local variable.
    // It must be unsubscribed before the test ends, or a later save would call into a dead frame.
    SaveSystem::onBeforeSave.Subscribe(this, [&] { counter->Value() = 99; });
    s.system->SaveAll();
    SaveSystem::onBeforeSave.Unsubscribe(this);
    // Overwrites the value in memory, so 99 can only come back from the file.
    counter->Value() = 0;
    s.system->LoadAll();
    EXPECT_EQ(counter->Value(), 99);
}

TEST_F(SavingTest, SingleSavesLogOneLineAndExplicitFilesAreNoted) {
    Session s;
    auto* counter = s.AddSave<CounterSave>("counter");
    s.system->Init();
    log.Clear();
    // No file exists yet, so the first load reports defaults. The same call after Save finds one
    // and logs a different line, without a trailing newline, which the exact match relies on.
    s.system->Load(*counter);
    s.system->Save(*counter);
    s.system->Load(*counter);
    s.system->SaveFile(std::any(std::string("x")), "loose");
    EXPECT_THAT(Infos(),
                ::testing::ElementsAre("SaveSystem: counter Loaded WITH DEFAULT VALUE\n",
                                       "SaveSystem: counter Saved\n", "SaveSystem: counter Loaded",
                                       "SaveSystem: Save with key loose is saved explicitly, and not "
                                       "contained in SaveSystem Saves list"));
    EXPECT_TRUE(s.system->SaveExists("loose"));
    EXPECT_EQ(std::any_cast<std::string>(s.system->LoadFile("loose")), "x");
    EXPECT_FALSE(s.system->ContainsSave("loose"));

    // A junk pointer that is never dereferenced. It shows that GetSavedItem itself writes null
    // when the ID exists but the type doesn't fit. The result is still true in that case, so
    // callers must check the pointer as well.
    ProgressSave* wrongType = reinterpret_cast<ProgressSave*>(1);
    EXPECT_TRUE(s.system->GetSavedItem("counter", wrongType));
    EXPECT_EQ(wrongType, nullptr);
    EXPECT_FALSE(s.system->GetSavedItem("missing", wrongType));
}

TEST_F(SavingTest, SlotsAreClampedCopiedAndDeleted) {
    Session s;
    auto* counter = s.AddSave<CounterSave>("counter");
    s.system->Init();
    counter->Value() = 3;
    s.system->SaveAll();

    // The copy is appended as slot 1 under a generated name of 36 characters, the length of a GUID
    // with its four dashes.
    ASSERT_TRUE(s.system->CopySubFolder(0));
    ASSERT_EQ(s.system->SubFolders().size(), 2u);
    const std::string copy = s.system->SubFolders()[1].Name();
    EXPECT_EQ(copy.size(), 36u);
    EXPECT_TRUE(fs::is_regular_file(storage.path / "saves" / copy / "counter.save"));

    log.Clear();
    // With two slots, 99 is clamped to the last index, 1. Changing the slot also loads it, so the
    // counter now comes from the copied file.
    s.system->ChangeSubFolder(99);
    EXPECT_EQ(s.system->CurrentSubFolderId(), 1);
    EXPECT_EQ(counter->Value(), 3);
    EXPECT_THAT(Infos(), Contains(HasSubstr("Next Saves is loaded: \nSTATIC_CONTAINER\ncounter\n")));

    log.Clear();
    // Slot 1 is both current and last, so the index has to step back to 0.
    s.system->DeleteSubFolder(1);
    EXPECT_EQ(s.system->CurrentSubFolderId(), 0);
    EXPECT_FALSE(fs::exists(storage.path / "saves" / copy));
    const std::string folder = storage.path.string() + "/saves/" + copy + "/";
    EXPECT_THAT(Infos(), Contains(AllOf(HasSubstr("SaveSystem: Next save files was deleted:\n"),
                                        HasSubstr(folder + "counter.save\n"),
                                        HasSubstr(folder + "STATIC_CONTAINER.save\n"))));
    s.system->ChangeSubFolder(-4);
    EXPECT_EQ(s.system->CurrentSubFolderId(), 0);

    s.system->DeleteAllSaves();
    EXPECT_FALSE(fs::exists(storage.path / "saves"));
    log.Clear();
    // With nothing left to delete no message is logged, and copying a slot that has no folder
    // reports false.
    s.system->DeleteAllSaves();
    EXPECT_TRUE(Infos().empty());
    EXPECT_FALSE(s.system->CopySubFolder(0));
}

TEST_F(SavingTest, DeletingASlotKeepsTheCurrentSlotsFolderCurrent) {
    // The indices refer to the four slots before deletion. Deleting slot 0 while 2 is current
    // leaves 1, 2, 3, so the current index must drop to 1 to stay on the same folder. Deleting
    // current slot 1 leaves 0, 2, 3, and index 1 now means old slot 2. Deleting current slot 3
    // leaves no index 3, so it falls back to 2.
    struct Case {
        const char* name;
        int current;
        int deleted;
        int currentAfter; // index into the slots as they were
    };
    // Deleting the current slot moves on to the slot that takes its place.
    const Case cases[] = {
        {"an earlier slot", 2, 0, 2},
        {"a later slot", 0, 1, 0},
        {"the current slot", 1, 1, 2},
        {"the current last slot", 3, 3, 2},
    };
    for (const auto& c : cases) {
        Session s;
        auto* counter = s.AddSave<CounterSave>("counter");
        std::vector<std::string> names;
        // Removes the slot that exists from the start, so indices 0 to 3 match the names added
        // below. The case name is part of each folder name because all cases share one storage
        // folder.
        s.system->SubFolders().clear();
        for (int slot = 0; slot < 4; ++slot) {
            names.push_back(fmt::format("{0}-{1}", c.name, slot));
            s.system->AddSubFolder(names.back());
        }
        s.system->Init();
        // Each slot holds its own index as the counter.
        for (int slot = 0; slot < 4; ++slot) {
            s.system->ChangeSubFolder(slot);
            counter->Value() = slot;
            s.system->SaveAll();
        }
        s.system->ChangeSubFolder(c.current);
        s.system->DeleteSubFolder(c.deleted);
        const auto current = static_cast<std::size_t>(s.system->CurrentSubFolderId());
        EXPECT_EQ(s.system->SubFolders()[current].Name(), names[static_cast<std::size_t>(c.currentAfter)])
            << c.name;
        // The index alone isn't enough: the values in memory must belong to the slot that is now
        // current.
        EXPECT_EQ(counter->Value(), c.currentAfter) << c.name;
        EXPECT_FALSE(fs::exists(storage.path / "saves" / names[static_cast<std::size_t>(c.deleted)]))
            << c.name;
    }
}

TEST_F(SavingTest, ASlotWithoutAContainerFileStartsWithAnEmptyContainer) {
    Session s;
    s.system->AddSubFolder("fresh");
    s.system->Init();
    SaveSystem::Container()->SetInt("coins", 9);
    s.system->SaveAll();
    // The new slot has no container file. Without a reset on the switch, the coins of slot 0 would
    // leak into it and be saved there.
    s.system->ChangeSubFolder(1);
    EXPECT_FALSE(SaveSystem::Container()->HasValue("coins"));
    EXPECT_EQ(SaveSystem::Container()->GetInt("coins", 0), 0);
    s.system->ChangeSubFolder(0);
    EXPECT_EQ(SaveSystem::Container()->GetInt("coins", 0), 9);
}

TEST_F(SavingTest, TheStaticContainerIsTyped) {
    StaticContainer c;
    EXPECT_EQ(c.ID(), "STATIC_CONTAINER");
    EXPECT_EQ(c.GetInt("k", 5), 5);
    EXPECT_FALSE(c.HasValue("k"));
    c.SetBool("k", true);
    // The fallback is only for missing keys. A key that holds another type throws, so a wrong type
    // can't pass as an unset value.
    EXPECT_THROW((void)c.GetInt("k", 0), Engine::InvalidCastError);
    EXPECT_TRUE(c.GetBool("k", false));
    EXPECT_FALSE(c.DeleteValue("missing"));
    EXPECT_TRUE(c.DeleteValue("k"));
    EXPECT_FALSE(c.HasValue("k"));
    c.SetString("a", "1");
    c.SetInt("b", 2);
    // Setting an existing key replaces its value in place: there are still two entries, and "a"
    // remains first.
    c.SetString("a", "3");
    const auto entries = c.Serialize();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].key, "a");
    EXPECT_EQ(std::any_cast<std::string>(entries[0].value), "3");
    // A file with a repeated key leaves the container as it was.
    EXPECT_THROW(c.Deserialize({{"x", std::any(1)}, {"x", std::any(2)}}), Engine::DuplicateKeyError);
    EXPECT_EQ(c.GetInt("b", 0), 2);
}

TEST_F(SavingTest, AdaptedValueProvidersMustSitOnValuedMembersAndNameAField) {
    struct Broken : AdaptableClass {
        std::int32_t x = 0;
    };
    Engine::TypeBuilder<Broken>::Ensure();
    // The attribute sits on a member that yields no value. Building accepts this; the error only
    // appears when SetDefaultValue looks for the value.
    AdaptedValuesBuilder<Broken>().Other("changed", AdaptedValueProviderAttribute("x"));
    Broken broken;
    EXPECT_THAT([&] { broken.SetDefaultValue(); }, ::testing::ThrowsMessage<Engine::InvalidOperationError>(
                                                       ::testing::StrEq("Wrong member type")));

    struct Misnamed : AdaptableClass {
        std::int32_t x = 0;
        std::int32_t Five() const { return 5; }
    };
    Engine::TypeBuilder<Misnamed>::Ensure();
    // Here the provider is a valid method, but no field has the name it targets.
    AdaptedValuesBuilder<Misnamed>().Method("Five", &Misnamed::Five,
                                            AdaptedValueProviderAttribute("nothing"));
    Misnamed misnamed;
    EXPECT_THROW(misnamed.SetDefaultValue(), Engine::NotFoundError);

    Progress p;
    p.SetDefaultValue();
    EXPECT_EQ(p.coins, 100);
    EXPECT_EQ(p.gems, 7);
}

TEST_F(SavingTest, SaveIdsAreUserGivenOrGenerated) {
    SaveID given("coins");
    EXPECT_EQ(given.ToString(), "coins");
    EXPECT_TRUE(given._GUID.empty());
    SaveID generated;
    EXPECT_EQ(generated.idType, SaveID::IDType::SaveID);
    EXPECT_TRUE(generated.ToString().empty());
    // An ID in the default mode has empty text. Switching the mode is enough to get a GUID the
    // next time the text is read.
    generated.idType = SaveID::IDType::GUID;
    const std::string guid = generated;
    EXPECT_THAT(guid,
                ::testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_NE(SaveID::NewGUID(), SaveID::NewGUID());
}
