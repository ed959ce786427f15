/*
 * Pins how flagged members of a model become saved records and come back, first as boxed values
 * through GetState and SetState, then as JSON text through SerializeAsJSON and DeserializedAsJSON.
 * Records meet members by guid: a flagged member without a usable record goes to its default,
 * while an unflagged one keeps its value. The first fixture shares three members and a journal in
 * which listeners note who raised a change; the JSON tests build their own models. Bad input is
 * judged by the values left behind and by the number of errors logged.
 */
#include <limits>

#include <gmock/gmock.h>

#include "MVVMTestSupport.h"

namespace MVVMTests {
namespace {

using ::testing::ElementsAre;

// P: saved integer 3 (default 0); Q: not flagged; R: saved list [1, 2].
class SavedStateTest : public ModelTest {
protected:
    // Start values are written silently and before the listeners subscribe, so the journal is
    // empty when a test begins. Q also gets a listener although it is not flagged, so an unwanted
    // write to it would show as "q".
    SavedStateTest() {
        model = Model("PQR");
        p = Member<IntProperty>(model, "P", "p-guid");
        q = Member<IntProperty>(model, "Q", "q-guid");
        r = Member<IntCollectionProperty>(model, "R", "r-guid");
        p->SetSaveStateFlag(true);
        r->SetSaveStateFlag(true);
        p->SetValueWithoutNotify(3);
        q->SetValueWithoutNotify(8);
        r->SetValueWithoutNotify(std::vector<int>{1, 2});
        p->VoidValueChanged().Subscribe(&j, [this] { j.Add("p"); });
        q->VoidValueChanged().Subscribe(&j, [this] { j.Add("q"); });
        r->VoidValueChanged().Subscribe(&j, [this] { j.Add("r"); });
    }
    // Pairs any guid with any boxed type, which lets a test build records that GetState would not
    // produce. An empty std::any stands for a record with no data.
    static DataModel::MemberSave Record(std::string guid, std::any data) {
        return {std::move(guid), std::move(data)};
    }
    // std::any unboxes only by exact type, so a list is boxed here as the same shared_ptr type
    // that GetState hands out.
    static std::shared_ptr<VersionedList<int>> IntList(std::vector<int> v) {
        return std::make_shared<VersionedList<int>>(std::move(v));
    }

    DataModel* model;
    IntProperty* p;
    IntProperty* q;
    IntCollectionProperty* r;
    // Doubles as the key passed to Subscribe and as the log of the order in which members raised
    // changes.
    Journal j;
};

TEST_F(SavedStateTest, GetStateHoldsTheSavedMembersInOrderWithTheLiveList) {
    const auto state = model->GetState();
    // ASSERT rather than EXPECT, because the lines below index the vector and would run past its
    // end if records were absent. Q accounts for the gap between three members and two records.
    ASSERT_EQ(state.size(), 2u);
    EXPECT_EQ(state[0].guid, "p-guid");
    EXPECT_EQ(std::any_cast<std::int32_t>(state[0].data), 3);
    EXPECT_EQ(state[1].guid, "r-guid");
    auto list = std::any_cast<std::shared_ptr<VersionedList<int>>>(state[1].data);
    // Compares addresses, not contents: the record shares the list with the member. That is why
    // Add(5) on the member turns the record's [1, 2] into three items.
    EXPECT_EQ(list.get(), r->Value().get());
    r->Add(5);
    EXPECT_EQ(list->size(), 3u) << "a kept record sees later changes of the list";
}

TEST_F(SavedStateTest, MembersWithoutARecordTakeTheirDefaults) {
    // Only R has a record. P still raises, because falling back from 3 to 0 is a change like any
    // other, and it comes before R as in the model.
    model->SetState({Record("r-guid", std::any(IntList({7})))});
    EXPECT_EQ(r->Value()->Items(), std::vector<int>{7});
    EXPECT_EQ(p->Value(), 0);
    EXPECT_EQ(q->Value(), 8) << "unsaved members are not touched";
    EXPECT_THAT(j.entries, ElementsAre("p", "r"));

    j.entries.clear();
    // R goes from [7] to its empty default and raises. P went to 0 in the restore above, so
    // writing 0 again is silent.
    model->SetDefaultState();
    EXPECT_THAT(j.entries, ElementsAre("r")) << "P already holds its default";
    j.entries.clear();
    // No records at all and a single record with an unknown guid end the same way: the flagged
    // members take their defaults. They hold them already, so neither call raises anything.
    model->SetState({});
    model->SetState({Record("unknown", std::any(1))});
    EXPECT_TRUE(j.entries.empty());
}

TEST_F(SavedStateTest, DuplicatedSavedGUIDIsRecordedOnceAndLoggedEachTime) {
    // Shares P's guid but is added later and holds 99, so the value in the record tells which of
    // the two was written.
    auto* twin = Member<IntProperty>(model, "Twin", "p-guid");
    twin->SetSaveStateFlag(true);
    twin->SetValueWithoutNotify(99);
    const auto state = model->GetState();
    ASSERT_EQ(state.size(), 2u);
    EXPECT_EQ(std::any_cast<std::int32_t>(state[0].data), 3);
    // The complaint is not remembered between calls: two GetState calls give two equal log
    // entries, which the expected list repeats.
    model->GetState();
    const std::string expected = "Duplicate guid for member Twin (Tavrin.MVVM.Runtime.Members.IntProperty) "
                                 "with guid p-guid. Its state "
                                 "won't be serialized";
    EXPECT_EQ(log.Texts(Engine::LogType::Error), (std::vector<std::string>{expected, expected}));
    // Each flagged member looks up its own guid, so the one record with 3 serves P and also moves
    // the twin from 99 to 3.
    model->SetState(state);
    EXPECT_EQ(twin->Value(), 3) << "both members take the same record";
}

// A bad record costs only its own member: SetState does not throw, the other member still
// restores, and one error is logged. S never has a record and goes to its default without an
// error, since each row allows exactly one.
TEST_F(SavedStateTest, BadRecordsFallBackToDefaultsAndTheRestRestores) {
    auto* s = Member<StringProperty>(model, "S", "s-guid");
    s->SetSaveStateFlag(true);
    struct Case {
        const char* name;
        std::vector<DataModel::MemberSave> records;
        int p;
        std::vector<int> r;
        const char* error;
    };
    // Types must match exactly: a 64-bit 5 would fit into 32 bits, yet P takes 0. In the last row
    // both records for P hold the same 1, and still neither is used, so P ends at 0. The error
    // texts may be just a part of the logged message.
    const std::vector<Case> cases = {
        {"64-bit value for a 32-bit member",
         {Record("p-guid", std::any(std::int64_t{5})), Record("r-guid", std::any(IntList({4})))},
         0,
         {4},
         "Saved state of member P (Tavrin.MVVM.Runtime.Members.IntProperty) with guid p-guid does not fit "
         "its "
         "type; it takes its default state"},
        {"text for a list",
         {Record("p-guid", std::any(6)), Record("r-guid", std::any(std::string("x")))},
         6,
         {},
         "with guid r-guid does not fit its type"},
        {"nothing for a value member",
         {Record("p-guid", std::any()), Record("r-guid", std::any(IntList({9})))},
         0,
         {9},
         "with guid p-guid does not fit its type"},
        {"repeated record",
         {Record("p-guid", std::any(1)), Record("r-guid", std::any(IntList({2}))),
          Record("p-guid", std::any(1))},
         0,
         {2},
         "Saved state holds more than one record with guid p-guid for member P"},
    };
    for (const Case& c : cases) {
        // No row expects 42 or "keep", so a member that was skipped would be noticed. R is not
        // reset, but each row expects a list that differs from the one before: [4], [], [9], [2].
        p->SetValueWithoutNotify(42);
        s->SetValueWithoutNotify(std::string("keep"));
        log.Clear();
        model->SetState(c.records);
        EXPECT_EQ(p->Value(), c.p) << c.name;
        EXPECT_EQ(r->Value()->Items(), c.r) << c.name;
        EXPECT_FALSE(s->Value().has_value()) << c.name << ": a member without a record takes its default";
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.error)) << c.name;
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1u) << c.name;
    }
}

TEST_F(SavedStateTest, UserDefinedIdentifierIsTheSavedKey) {
    Tavrin::Core::Runtime::GUIDField guid("generated-guid", "NO_ID", false);
    // Once set, the user's identifier takes the place of the generated one as the key, both when
    // writing records and when matching them.
    guid.SetUserDefinedID("coins");
    p->SetGUIDValue(guid);
    const auto state = model->GetState();
    EXPECT_EQ(state[0].guid, "coins");
    p->SetValueWithoutNotify(0);
    // The two records carry different numbers to show which key wins: 12 comes from "coins", and
    // the 13 under the generated identifier is ignored.
    model->SetState({Record("coins", std::any(12)), Record("generated-guid", std::any(13))});
    EXPECT_EQ(p->Value(), 12);
    // A key in other letter case counts as unknown, so P does not stay at 12 but falls back to 0.
    model->SetState({Record("COINS", std::any(12))});
    EXPECT_EQ(p->Value(), 0) << "matching is case-sensitive";
}

TEST_F(SavedStateTest, FailingListenerDuringRestoreReachesTheCaller) {
    // The value is stored before listeners run, so the exception passes through SetState to the
    // caller while P already holds 1.
    p->ValueChanged().Subscribe(this, [](int, int) { throw std::runtime_error("listener"); });
    EXPECT_THROW(model->SetState({Record("p-guid", std::any(1))}), std::runtime_error);
    EXPECT_EQ(p->Value(), 1);
}

class JsonStateTest : public ModelTest {};

TEST_F(JsonStateTest, BooleanMemberWritesOneRecord) {
    DataModel* model = Model();
    auto* b = Member<BoolProperty>(model, "B", "b-guid");
    b->SetSaveStateFlag(true);
    b->SetValueWithoutNotify(true);
    // The keys come in record order, not sorted.
    EXPECT_EQ(model->SerializeAsJSON(false), R"([{"guid":"b-guid","data":true}])");
    const std::string pretty = model->SerializeAsJSON(true);
    // Parsing drops white space and key order, so the line break and the order of the keys need
    // the two checks that follow.
    EXPECT_EQ(nlohmann::json::parse(pretty), nlohmann::json::parse(R"([{"guid": "b-guid", "data": true}])"));
    EXPECT_NE(pretty.find('\n'), std::string::npos);
    EXPECT_LT(pretty.find("\"guid\""), pretty.find("\"data\""));
}

TEST_F(JsonStateTest, EveryKindRoundTripsIntoAFreshModel) {
    // Keeps the typed pointers of one model together, so the source and the target can be filled
    // and checked through the same names.
    struct Members {
        BoolProperty* b;
        IntProperty* i;
        LongProperty* l;
        FloatProperty* f;
        DoubleProperty* d;
        StringProperty* none;
        StringProperty* empty;
        BoolCollectionProperty* bl;
        IntCollectionProperty* il;
        StringCollectionProperty* sl;
    };
    // Gives both models members with the same guids, which is what lets records written by one
    // find their members in the other.
    auto build = [this](const std::string& name) {
        DataModel* m = Model(name);
        auto saved = [&](auto* member) {
            member->SetSaveStateFlag(true);
            return member;
        };
        // Braced initializers run from left to right, so members are added in the order of the
        // struct fields. The text member "n" is sixth, which makes its record index 5 in the JSON
        // array.
        Members s{saved(Member<BoolProperty>(m, "B", "b")),
                  saved(Member<IntProperty>(m, "I", "i")),
                  saved(Member<LongProperty>(m, "L", "l")),
                  saved(Member<FloatProperty>(m, "F", "f")),
                  saved(Member<DoubleProperty>(m, "D", "d")),
                  saved(Member<StringProperty>(m, "N", "n")),
                  saved(Member<StringProperty>(m, "E", "e")),
                  saved(Member<BoolCollectionProperty>(m, "BL", "bl")),
                  saved(Member<IntCollectionProperty>(m, "IL", "il")),
                  saved(Member<StringCollectionProperty>(m, "SL", "sl"))};
        // A restore that mistook an empty text for a missing one would leave "default" here
        // instead of "".
        s.empty->SetDefaultValue(std::string("default"));
        return std::make_pair(m, s);
    };
    auto [source, a] = build("Source");
    a.b->SetValue(true);
    // The values sit at edges: the smallest 32-bit integer, 2^53, a float with an exact binary
    // form, a very large double, no text beside empty text, and a quote that JSON must escape.
    a.i->SetValue(std::numeric_limits<std::int32_t>::min());
    a.l->SetValue(std::int64_t{1} << 53);
    a.f->SetValue(0.25f);
    a.d->SetValue(1e300);
    a.none->SetValue(std::nullopt);
    a.empty->SetValue(std::string());
    a.bl->SetValue(std::vector<bool>{true, false});
    a.il->SetValue(std::vector<int>{-1, 0, 1});
    a.sl->SetValue(std::vector<std::string>{"", "x\"y"});
    const std::string json = source->SerializeAsJSON(true);

    auto [target, t] = build("Target");
    // Filled beforehand, so that the null in the JSON has to be applied actively; an untouched
    // member would still read "something".
    t.none->SetValue(std::string("something"));
    target->DeserializedAsJSON(json);
    EXPECT_TRUE(t.b->Value());
    EXPECT_EQ(t.i->Value(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(t.l->Value(), std::int64_t{1} << 53);
    EXPECT_EQ(t.f->Value(), 0.25f);
    EXPECT_EQ(t.d->Value(), 1e300);
    EXPECT_FALSE(t.none->Value().has_value()) << "no text stays no text";
    EXPECT_EQ(t.empty->Value(), NullableString("")) << "an empty text stays an empty text";
    EXPECT_EQ(t.bl->Value()->Items(), (std::vector<bool>{true, false}));
    EXPECT_EQ(t.il->Value()->Items(), (std::vector<int>{-1, 0, 1}));
    EXPECT_EQ(t.sl->Value()->Items(), (std::vector<std::string>{"", "x\"y"}));
    EXPECT_EQ(nlohmann::json::parse(json)[5], nlohmann::json::parse(R"({"guid": "n", "data": null})"));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(JsonStateTest, BadDocumentsChangeNothingAndBadRecordsFallBack) {
    DataModel* model = Model("M");
    auto* i = Member<IntProperty>(model, "I", "i");
    auto* l = Member<IntCollectionProperty>(model, "L", "l");
    i->SetSaveStateFlag(true);
    l->SetSaveStateFlag(true);
    i->SetValueWithoutNotify(5);
    l->SetValueWithoutNotify(std::vector<int>{5});
    for (const char* text : {"not json", "{\"guid\": \"i\", \"data\": 1}", "[1, 2"}) {
        EXPECT_THROW(model->DeserializedAsJSON(text), Engine::FormatError) << text;
        EXPECT_EQ(i->Value(), 5) << text;
    }
    struct Case {
        const char* json;
        int i;
        std::vector<int> l;
        std::size_t errors;
    };
    // Numbers must be whole and in range: 2.5 and 4294967296 (2^32) both give 0 and an error. The
    // low 32 bits of 2^32 are also 0, so there the error count is what rules out silent
    // truncation. One wrong element drops the whole list: [1, "2"] becomes empty, not [1]. The row
    // with a record lacking a guid and a bare 3 logs two errors.
    for (const Case& c : {
             Case{R"([{"guid": "i", "data": 2.5}, {"guid": "l", "data": [3]}])", 0, {3}, 1},
             Case{R"([{"guid": "i", "data": 4294967296}, {"guid": "l", "data": [3]}])", 0, {3}, 1},
             Case{R"([{"guid": "i", "data": 7}, {"guid": "l", "data": [1, "2"]}])", 7, {}, 1},
             Case{R"([{"guid": "i", "data": 7}, {"guid": "l", "data": {"a": 1}}])", 7, {}, 1},
             Case{R"([{"data": 7}, 3, {"guid": "l", "data": [8]}])", 0, {8}, 2},
             Case{R"([{"guid": "i", "data": 7}, {"guid": "i", "data": 7}, {"guid": "l", "data": [8]}])",
                  0,
                  {8},
                  1},
             Case{R"([{"guid": "i"}, {"guid": "zzz", "data": "?"}, {"guid": "l", "data": []}])", 0, {}, 1},
         }) {
        // No row expects 5, so leftovers from the previous row cannot pass for a result.
        i->SetValueWithoutNotify(5);
        l->SetValueWithoutNotify(std::vector<int>{5});
        log.Clear();
        EXPECT_NO_THROW(model->DeserializedAsJSON(c.json)) << c.json;
        EXPECT_EQ(i->Value(), c.i) << c.json;
        EXPECT_EQ(l->Value()->Items(), c.l) << c.json;
        EXPECT_EQ(log.Count(Engine::LogType::Error), c.errors) << c.json;
    }
}

TEST_F(JsonStateTest, InvalidTextIsWrittenWithReplacementCharacters) {
    DataModel* model = Model();
    auto* s = Member<StringProperty>(model, "S", "s");
    s->SetSaveStateFlag(true);
    // The byte 0xFF cannot occur in UTF-8, and nlohmann's dump throws on such text in its default
    // strict mode. Writing the state must succeed all the same and give text that parses.
    s->SetValue(std::string("bad \xff byte"));
    std::string json;
    EXPECT_NO_THROW(json = model->SerializeAsJSON(false));
    EXPECT_TRUE(nlohmann::json::accept(json));
}

} // namespace
} // namespace MVVMTests
