/*
 * Checks that models made of properties, lists and events keep their state across sessions, and
 * that events can trigger saves. A restart is played by ending one session and building the same
 * models in a new one; stored state finds its model and member by guid, so both sessions must use
 * equal guids. Models are listed before the system is initialised, because that is when the file
 * is loaded into them.
 */
#include <gmock/gmock.h>

#include "Framework/2_Modules/0_MVVM/Runtime/Members/CollectionProperties/CollectionProperties.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Events/Events.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/DataModelSave.h"
#include "SavingTestSupport.h"

using namespace SavingTests;
namespace MVVM = Tavrin::MVVM::Runtime;
namespace Members = Tavrin::MVVM::Runtime::Members;

namespace {

// A player model: a saved integer, text and list, and an unsaved integer.
struct PlayerModel {
    MVVM::DataModel* model = nullptr;
    Members::IntProperty* coins = nullptr;
    Members::StringProperty* name = nullptr;
    MVVM::IntCollectionProperty* levels = nullptr;
    Members::IntProperty* unsaved = nullptr;
};

// Creates a member, gives it its guid and adds it to the model. The guid is set explicitly so that
// it is the same in the next session.
template <typename M>
M* Member(Session& s, MVVM::DataModel* model, const std::string& guid, bool saved = true) {
    M* m = s.runtime->Assets().Create<M>(guid);
    m->SetGUIDValue(Tavrin::Core::Runtime::GUIDField(guid, "NO_ID", false));
    // Member types without a save flag, if passed, skip this step at compile time, so one helper
    // serves properties and events alike.
    if constexpr (requires { m->SetSaveStateFlag(saved); }) {
        m->SetSaveStateFlag(saved);
    }
    model->AddMember(m);
    return m;
}

PlayerModel MakePlayer(Session& s, const std::string& guid) {
    PlayerModel p;
    p.model = s.runtime->Assets().Create<MVVM::DataModel>(guid);
    p.model->SetGUID(guid);
    // The model's guid is used as a prefix, so two players in one session have distinct member
    // guids.
    p.coins = Member<Members::IntProperty>(s, p.model, guid + ".coins");
    p.coins->SetDefaultValue(10);
    p.name = Member<Members::StringProperty>(s, p.model, guid + ".name");
    p.levels = Member<MVVM::IntCollectionProperty>(s, p.model, guid + ".levels");
    p.unsaved = Member<Members::IntProperty>(s, p.model, guid + ".unsaved", false);
    return p;
}

} // namespace

TEST_F(SavingTest, DataModelsSaveTheirStateAndRestoreItAfterARestart) {
    {
        Session s;
        auto* save = s.AddSave<DataModelSave>("models");
        PlayerModel a = MakePlayer(s, "player");
        PlayerModel b = MakePlayer(s, "rival");
        // The list has to be filled before Init, which loads the file and applies defaults to the
        // models it finds here.
        save->Models() = {a.model, b.model};
        s.system->Init();
        EXPECT_EQ(a.coins->Value(), 10);
        a.coins->SetValue(250);
        a.name->SetValue(std::string("Zoe"));
        a.levels->Add(3);
        a.levels->Add(5);
        a.unsaved->SetValue(77);
        b.name->SetValue(std::string(""));
        s.system->SaveAll();
    }
    Session s;
    auto* save = s.AddSave<DataModelSave>("models");
    PlayerModel a = MakePlayer(s, "player");
    PlayerModel b = MakePlayer(s, "rival");
    save->Models() = {a.model, b.model};
    s.system->Init();
    EXPECT_TRUE(save->SuccessfulyLoaded());
    EXPECT_EQ(a.coins->Value(), 250);
    EXPECT_EQ(a.name->Value(), std::optional<std::string>("Zoe"));
    EXPECT_EQ(a.levels->Value()->Items(), (std::vector<std::int32_t>{3, 5}));
    // The 77 from the first session was not stored, and this member has no configured default, so
    // it reads 0.
    EXPECT_EQ(a.unsaved->Value(), 0);
    // An empty text and no text stay apart.
    EXPECT_EQ(b.name->Value(), std::optional<std::string>(""));
}

TEST_F(SavingTest, AModelMissingFromTheFileTakesItsDefaultsWhileTheOthersLoad) {
    {
        Session s;
        auto* save = s.AddSave<DataModelSave>("models");
        PlayerModel a = MakePlayer(s, "player");
        save->Models() = {a.model};
        s.system->Init();
        a.coins->SetValue(5);
        s.system->SaveAll();
    }
    Session s;
    auto* save = s.AddSave<DataModelSave>("models");
    PlayerModel a = MakePlayer(s, "player");
    PlayerModel late = MakePlayer(s, "late");
    save->Models() = {a.model, late.model};
    // Set away from the default on purpose: reading 10 afterwards proves that loading reset the
    // model, not that it was left untouched.
    late.coins->SetValue(99);
    s.system->Init();
    EXPECT_EQ(a.coins->Value(), 5);
    EXPECT_EQ(late.coins->Value(), 10);

    // A model added by code at run time is restored on request and saved after the listed ones.
    PlayerModel added = MakePlayer(s, "added");
    save->RuntimeModels.push_back(added.model);
    added.coins->SetValue(1);
    // Init has already run, so this model has to be loaded by hand. The file has no entry for it,
    // and its coins go from 1 back to the default 10.
    save->LoadModel(added.model);
    EXPECT_EQ(added.coins->Value(), 10);
    added.coins->SetValue(2);
    // Serialising returns the entries without writing a file. Player and late are the listed
    // models, so the run-time one is at index 2.
    const auto entries = save->Serialize();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[2].key, "added");
}

TEST_F(SavingTest, EverySaveTriggerSavesEverythingUntilTheSystemShutsDown) {
    Session s;
    auto* counter = s.AddSave<CounterSave>("counter");
    auto* model = s.runtime->Assets().Create<MVVM::DataModel>("events");
    auto* levelWon = Member<MVVM::VoidEvent>(s, model, "levelWon", false);
    auto* upgraded = Member<MVVM::VoidEvent>(s, model, "upgraded", false);
    // The triggers are assigned before Init so that the system can subscribe to them there.
    s.system->SaveTriggers() = {levelWon, upgraded};
    s.system->Init();

    SaveCounter saves;
    counter->Value() = 4;
    levelWon->Invoke();
    EXPECT_EQ(saves.count, 1);
    // The file is read right after the call, which shows that the save has finished by the time
    // Invoke returns.
    EXPECT_EQ(std::any_cast<std::int32_t>(s.system->LoadFile("counter")), 4);
    upgraded->Invoke();
    EXPECT_EQ(saves.count, 2);

    // Shutting down must drop the subscriptions. The events live in the session's assets and can
    // still be invoked afterwards.
    s.system->Destory();
    levelWon->Invoke();
    upgraded->Invoke();
    EXPECT_EQ(saves.count, 2);
}
