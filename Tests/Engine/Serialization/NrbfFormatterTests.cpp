/*
 * Checks the formatter in both directions: C++ values to bytes and back, and hand-built streams to
 * values or errors. The fixture types are reflected under test names, and Names maps them to the
 * type and library names used in the streams; a formatter made by MakeFormatter resolves types
 * through that table. Values come back as std::any, and any_cast throws on another type, so the
 * casts check the kind as well as the value. Streams spelled out with Bytes must keep the exact
 * field order, as a single misplaced byte shifts all that follows.
 */
#include <any>
#include <cmath>

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Serialization/NrbfFormatter.h"
#include "NrbfBytes.h"
#include "NrbfDescribe.h"

using namespace Engine::Nrbf;
using NrbfTests::Bytes;
using NrbfTests::Describe;
using NrbfTests::Hex;

namespace FormatterFixtures {

// The payload may hold any listed type or nothing; an empty std::any is written as null and comes
// back empty.
struct MemberSave {
    std::string guid;
    std::any data;
};

struct Entry {
    std::string key;
    std::any value;
};

enum class Mood : std::int32_t { Calm = 0, Angry = 2 };

// Holds engine vectors and a rotation, which are written through surrogates, next to plain
// members. This lets one object test both ways of writing.
struct Placed {
    std::string id;
    Engine::Vector3 position{0};
    Engine::Vector3Int cell{0};
    Engine::Quaternion rotation = Engine::IdentityRotation();
    std::vector<Engine::Vector3> path;
};

// Has one field for each kind of member that the round trip covers, among them an enum, packed
// bits, nested records and containers of records.
struct Record {
    std::int32_t count = 0;
    float ratio = 0;
    std::int64_t big = 0;
    bool flag = false;
    std::string name;
    Mood mood = Mood::Calm;
    std::vector<std::int32_t> values;
    std::vector<bool> bits;
    List<std::string> tags;
    std::vector<MemberSave> saves;
    List<Placed> placed;
    Placed single;
    // Not 0, so a test can tell a default that was kept from a field that was cleared. The stream
    // in OlderFilesFillWhatTheyHoldAndLeaveTheRest lacks this field.
    std::int32_t added = 5;
};

// Reflected below but left out of Names on purpose: reflection alone must not make a type readable
// or writable.
struct Unlisted {
    std::int32_t x = 0;
};

} // namespace FormatterFixtures

using namespace FormatterFixtures;

ENGINE_REFLECT(MemberSave) {
    type.Name("Tests.Nrbf.MemberSave").Field("guid", &MemberSave::guid).Field("data", &MemberSave::data);
}
ENGINE_REFLECT(Entry) {
    type.Name("Tests.Nrbf.Entry").Field("key", &Entry::key).Field("value", &Entry::value);
}
// The registered name is not the stream name; Names supplies that one separately.
ENGINE_REFLECT(Placed) {
    type.Name("Tests.Nrbf.Placed")
        .Field("id", &Placed::id)
        .Field("position", &Placed::position)
        .Field("cell", &Placed::cell)
        .Field("rotation", &Placed::rotation)
        .Field("path", &Placed::path);
}
// The alias belongs to the field named just before it, so a stream member called oldName fills
// Record::name.
ENGINE_REFLECT(Record) {
    type.Name("Tests.Nrbf.Record")
        .Field("count", &Record::count)
        .Field("ratio", &Record::ratio)
        .Field("big", &Record::big)
        .Field("flag", &Record::flag)
        .Field("name", &Record::name)
        .Alias("oldName")
        .Field("mood", &Record::mood)
        .Field("values", &Record::values)
        .Field("bits", &Record::bits)
        .Field("tags", &Record::tags)
        .Field("saves", &Record::saves)
        .Field("placed", &Record::placed)
        .Field("single", &Record::single)
        .Field("added", &Record::added);
}
ENGINE_REFLECT(Unlisted) {
    type.Name("Tests.Nrbf.Unlisted").Field("x", &Unlisted::x);
}

namespace {

// The list of types that streams may name. The enum needs an entry too, since a boxed Mood is
// stored under its own type name. Adding Unlisted here would defeat the tests that expect it to be
// refused.
TypeNameTable Names() {
    TypeNameTable t;
    t.AddEngineTypes();
    t.Add<MemberSave>("Game.Models.DataModel+MemberSave", "Game.Models");
    t.Add<Entry>("Game.Saving.AdaptableSave+Entry", "Game.Saving");
    t.Add<Placed>("Game.Building.Placed", "Game.Building");
    t.Add<Record>("Game.Saving.Record", "Game.Saving");
    t.Add<Mood>("Game.Saving.Mood", "Game.Saving");
    return t;
}

Formatter MakeFormatter() {
    return Formatter(Names());
}

TEST(NrbfFormatter, WritesAVectorThroughItsSurrogateByteForByte) {
    auto bytes = MakeFormatter().Serialize(Engine::Vector3(1, 2, 3));
    // The library comes before the class that refers to it as 2. In the class the member names
    // come first, then a 0 for each primitive member, then an 11 for each Single, then the library
    // id and the three values.
    Bytes expected = Bytes()
                         .header(1)
                         .library(2, "Engine.Core")
                         .u8(5)
                         .i32(1)
                         .str("Engine.Vector3")
                         .i32(3)
                         .str("x")
                         .str("y")
                         .str("z")
                         .u8(0)
                         .u8(0)
                         .u8(0)
                         .u8(11)
                         .u8(11)
                         .u8(11)
                         .i32(2)
                         .raw(1.0f)
                         .raw(2.0f)
                         .raw(3.0f)
                         .end();
    // Compared as hex text, so a failure shows both streams in readable form.
    EXPECT_EQ(Hex(bytes), Hex(expected));
    auto back = MakeFormatter().Deserialize(bytes);
    EXPECT_EQ(std::any_cast<Engine::Vector3>(back), Engine::Vector3(1, 2, 3));
}

TEST(NrbfFormatter, SurrogatesKeepMemberKindsAndReadByName) {
    Placed p;
    p.id = "house";
    p.position = {1.5f, -2, 3};
    p.cell = {4, -5, 6};
    p.rotation = Engine::Quaternion(0.5f, 0.5f, -0.5f, 0.5f);
    p.path = {{1, 1, 1}, {2, 2, 2}};
    Formatter f = MakeFormatter();
    // Looks at the graph before it becomes bytes, where the declared member types can be checked
    // directly.
    Graph g = f.ToGraph(p);
    const ClassObject* c = g.Root().AsClass();
    const ClassObject* cell = c->Find("cell")->AsClass();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Name(), "Engine.Vector3Int");
    for (std::size_t i = 0; i < 3; ++i) {
        // The cell must stay Int32; stored as Single it would still look right for small numbers.
        EXPECT_EQ(cell->MemberType(i), TypeSpec::Of(PrimitiveType::Int32));
    }
    // The scalar part of the rotation is the last of the four members.
    EXPECT_EQ(c->Find("rotation")->AsClass()->MemberName(3), "w");

    Placed back = std::any_cast<Placed>(f.Deserialize(f.Serialize(p)));
    EXPECT_EQ(back.id, "house");
    EXPECT_EQ(back.position, p.position);
    EXPECT_EQ(back.cell, p.cell);
    EXPECT_EQ(back.rotation, p.rotation);
    EXPECT_EQ(back.path, p.path);

    // Members in another order, as another writer may lay them down, read by name.
    Bytes swapped = Bytes()
                        .header(1)
                        .library(2, "Engine.Core")
                        .u8(5)
                        .i32(1)
                        .str("Engine.Vector3Int")
                        .i32(3)
                        .str("z")
                        .str("x")
                        .str("y")
                        .u8(0)
                        .u8(0)
                        .u8(0)
                        .u8(8)
                        .u8(8)
                        .u8(8)
                        .i32(2)
                        .i32(3)
                        .i32(1)
                        .i32(2)
                        .end();
    // The names come as z, x, y and the values as 3, 1, 2. Matched by name they give (1, 2, 3);
    // matched by position they would give (3, 1, 2).
    EXPECT_EQ(std::any_cast<Engine::Vector3Int>(f.Deserialize(swapped.data())), Engine::Vector3Int(1, 2, 3));
    // An integer vector stored with Single members is not silently converted.
    Bytes floats = Bytes()
                       .header(1)
                       .library(2, "Engine.Core")
                       .u8(5)
                       .i32(1)
                       .str("Engine.Vector3Int")
                       .i32(3)
                       .str("x")
                       .str("y")
                       .str("z")
                       .u8(0)
                       .u8(0)
                       .u8(0)
                       .u8(11)
                       .u8(11)
                       .u8(11)
                       .i32(2)
                       .raw(1.0f)
                       .raw(2.0f)
                       .raw(3.0f)
                       .end();
    // The stored numbers are whole and would fit, so it is the member type that causes the error,
    // not the value.
    EXPECT_THROW(f.Deserialize(floats.data()), Engine::FormatError);
}

TEST(NrbfFormatter, KeyValueEntriesKeepEveryBoxedKind) {
    Formatter f = MakeFormatter();
    // The checks below use the same indexes, so a new entry belongs at the end. Among the values
    // are both a std::vector and several Lists, and each must come back as the container it was.
    std::vector<Entry> entries = {
        {"int", std::int32_t{3}},
        {"long", std::int64_t{1} << 40},
        {"float", 0.25f},
        {"double", 0.125},
        {"bool", true},
        {"text", std::string("hello")},
        {"none", std::any()},
        {"bits", List<bool>{true, false, true}},
        {"model", std::vector<MemberSave>{{"g-1", std::int32_t{7}},
                                          {"g-2", List<std::int32_t>{1, 2}},
                                          {"g-3", std::any()},
                                          {"g-4", std::string("hello")}}},
        {"mood", Mood::Angry},
        {"moods", List<Mood>{Mood::Angry, Mood::Calm}},
    };
    auto bytes = f.Serialize(entries);
    auto back = std::any_cast<std::vector<Entry>>(f.Deserialize(bytes));
    ASSERT_EQ(back.size(), entries.size());
    EXPECT_EQ(back[0].key, "int");
    EXPECT_EQ(std::any_cast<std::int32_t>(back[0].value), 3);
    EXPECT_EQ(std::any_cast<std::int64_t>(back[1].value), std::int64_t{1} << 40);
    EXPECT_EQ(std::any_cast<float>(back[2].value), 0.25f);
    EXPECT_EQ(std::any_cast<double>(back[3].value), 0.125);
    EXPECT_EQ(std::any_cast<bool>(back[4].value), true);
    EXPECT_EQ(std::any_cast<std::string>(back[5].value), "hello");
    // The key is still there; the empty value came back as an empty std::any and not as a default
    // of some type.
    EXPECT_FALSE(back[6].value.has_value());
    EXPECT_EQ(std::any_cast<List<bool>>(back[7].value), (List<bool>{true, false, true}));
    // A nested container inside a std::any: its elements hold boxed values again, so this goes two
    // levels deep.
    auto model = std::any_cast<std::vector<MemberSave>>(back[8].value);
    ASSERT_EQ(model.size(), 4u);
    EXPECT_EQ(model[0].guid, "g-1");
    EXPECT_EQ(std::any_cast<std::int32_t>(model[0].data), 7);
    EXPECT_EQ(std::any_cast<List<std::int32_t>>(model[1].data), (List<std::int32_t>{1, 2}));
    EXPECT_FALSE(model[2].data.has_value());
    EXPECT_EQ(std::any_cast<std::string>(model[3].data), "hello");
    EXPECT_EQ(std::any_cast<Mood>(back[9].value), Mood::Angry);
    EXPECT_EQ(std::any_cast<List<Mood>>(back[10].value), (List<Mood>{Mood::Angry, Mood::Calm}));
    // An Int32 stays an Int32: it is no Int64 or Single.
    EXPECT_THROW(std::any_cast<std::int64_t>(back[0].value), std::bad_any_cast);

    // The entries are an array of records; the repeated text is written once.
    Graph g = Reader::Read(bytes);
    const ArrayObject* root = g.Root().AsArray();
    ASSERT_NE(root, nullptr);
    // The element type is the stream name from Names, not the reflected Tests.Nrbf.Entry.
    EXPECT_EQ(root->ElementType(), TypeSpec::ClassNamed("Game.Saving.AdaptableSave+Entry", "Game.Saving"));
    const std::string text = "hello";
    std::size_t copies = 0;
    // Searches the raw bytes for the text, which is both the value of "text" and the data of
    // "g-4". One copy means that the second place refers back to the first. The bound on i keeps
    // the comparison inside the buffer.
    for (std::size_t i = 0; i + text.size() <= bytes.size(); ++i) {
        copies += std::equal(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i));
    }
    EXPECT_EQ(copies, 1u);
}

TEST(NrbfFormatter, RecordsRoundTripWithEveryFieldKind) {
    Record r;
    r.count = -4;
    r.ratio = 1.75f;
    // Needs more than 32 bits and is negative, so both width and sign are tested.
    r.big = -(std::int64_t{1} << 50);
    r.flag = true;
    // Four characters but five bytes in UTF-8, so a length counted in characters would cut the
    // text short.
    r.name = "n\xC3\xA4me";
    r.mood = Mood::Angry;
    r.values = {5, 6, 7};
    // std::vector<bool> packs its elements and offers no array of bool to copy from, unlike the
    // Int32 values above.
    r.bits = {false, true};
    // The repeated "a" must come back at both places, even if the stream holds the text once.
    r.tags = {"a", "b", "a"};
    r.saves = {{"x", 1.5}, {"y", std::string("z")}};
    // The path is left empty, so a container without elements is part of the trip.
    r.placed.push_back(Placed{"p", {1, 2, 3}, {1, 1, 1}, Engine::IdentityRotation(), {}});
    r.single.id = "single";
    // Differs from the default of 5, so the check at the end cannot pass unless the field was
    // read.
    r.added = 9;
    Formatter f = MakeFormatter();
    Record back = std::any_cast<Record>(f.Deserialize(f.Serialize(r)));
    EXPECT_EQ(back.count, r.count);
    EXPECT_EQ(back.ratio, r.ratio);
    EXPECT_EQ(back.big, r.big);
    EXPECT_EQ(back.flag, r.flag);
    EXPECT_EQ(back.name, r.name);
    EXPECT_EQ(back.mood, r.mood);
    EXPECT_EQ(back.values, r.values);
    EXPECT_EQ(back.bits, r.bits);
    EXPECT_EQ(back.tags, r.tags);
    ASSERT_EQ(back.saves.size(), 2u);
    EXPECT_EQ(std::any_cast<double>(back.saves[0].data), 1.5);
    EXPECT_EQ(std::any_cast<std::string>(back.saves[1].data), "z");
    ASSERT_EQ(back.placed.size(), 1u);
    EXPECT_EQ(back.placed[0].position, Engine::Vector3(1, 2, 3));
    EXPECT_EQ(back.single.id, "single");
    EXPECT_EQ(back.added, 9);
}

// A file written before a field existed, under an older field name, with a list whose capacity
// exceeds its size.
TEST(NrbfFormatter, OlderFilesFillWhatTheyHoldAndLeaveTheRest) {
    const std::string listName =
        "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089]]";
    // The record holds three members: count is 12, oldName is the string "legacy", and tags refers
    // to object 4, defined after the record. That list has _size 1 and takes its items from array
    // 5, which has four places: "t" and three nulls. Reading by the length of the array would give
    // four tags in place of one.
    Bytes b = Bytes()
                  .header(1)
                  .library(2, "Game.Saving")
                  .u8(5)
                  .i32(1)
                  .str("Game.Saving.Record")
                  .i32(3)
                  .str("count")
                  .str("oldName")
                  .str("tags")
                  .u8(0)
                  .u8(1)
                  .u8(3)
                  .u8(8)
                  .str(listName)
                  .i32(2)
                  .i32(12)
                  .u8(6)
                  .i32(3)
                  .str("legacy")
                  .u8(9)
                  .i32(4)
                  .u8(4)
                  .i32(4)
                  .str(listName)
                  .i32(3)
                  .str("_items")
                  .str("_size")
                  .str("_version")
                  .u8(6)
                  .u8(0)
                  .u8(0)
                  .u8(8)
                  .u8(8)
                  .u8(9)
                  .i32(5)
                  .i32(1)
                  .i32(2)
                  .u8(17)
                  .i32(5)
                  .i32(4)
                  .u8(6)
                  .i32(6)
                  .str("t")
                  .u8(13)
                  .u8(3)
                  .end();
    Formatter f = MakeFormatter();
    std::vector<std::string> filled;
    // The hook gets each record after its creation and before its members are filled. It can
    // supply defaults for members that the stream lacks, while members that are present replace
    // what it set: count goes from 99 to 12, added stays 42.
    f.SetBeforeFill([&](const Engine::TypeInfo& type, void* record) {
        filled.push_back(type.FullName());
        // The record arrives as an untyped pointer, so the type must be checked before the cast.
        if (type.CppType() == typeid(Record)) {
            static_cast<Record*>(record)->added = 42;
            static_cast<Record*>(record)->count = 99; // overwritten by the file
        }
    });
    Record r = std::any_cast<Record>(f.Deserialize(b.data()));
    // The list inside the record does not call the hook.
    EXPECT_EQ(filled, std::vector<std::string>{"Tests.Nrbf.Record"});
    EXPECT_EQ(r.count, 12);
    EXPECT_EQ(r.name, "legacy");
    EXPECT_EQ(r.tags, List<std::string>{"t"});
    EXPECT_EQ(r.added, 42);
    // A member missing from the stream keeps the state it had after construction and the hook.
    EXPECT_TRUE(r.values.empty());
}

// Stands for an application that moved a type: names from the stream are rewritten before they are
// looked up in the table, so the table needs just the new name.
class RenamingBinder : public TypeBinder {
public:
    StreamName BindToName(std::string_view library, std::string_view typeName) const override {
        ++calls;
        std::string t(typeName), l(library);
        if (l == "Old.Lib") {
            l = "Game.Saving";
        }
        // Replaces every occurrence, as a longer name may contain the old one more than once. The
        // loop ends because the new text does not contain "OldEntry".
        for (std::size_t at; (at = t.find("OldEntry")) != std::string::npos;) {
            t.replace(at, 8, "AdaptableSave+Entry");
        }
        return {t, l};
    }
    // Mutable because BindToName is const; the test reads it to see that the binder was asked.
    mutable int calls = 0;
};

TEST(NrbfFormatter, TheBinderMapsOldNamesAndOnlyTableTypesResolve) {
    // An array of one entry with key "k" and a boxed Int32 of 5. The old name stands both in the
    // element type of the array and in the entry itself, so both places need the binder.
    Bytes old = Bytes()
                    .header(1)
                    .library(2, "Old.Lib")
                    .u8(7)
                    .i32(1)
                    .u8(0)
                    .i32(1)
                    .i32(1)
                    .u8(4)
                    .str("Game.Saving.OldEntry")
                    .i32(2)
                    .u8(5)
                    .i32(3)
                    .str("Game.Saving.OldEntry")
                    .i32(2)
                    .str("key")
                    .str("value")
                    .u8(1)
                    .u8(2)
                    .i32(2)
                    .u8(6)
                    .i32(4)
                    .str("k")
                    .u8(8)
                    .u8(8)
                    .i32(5)
                    .end();
    Formatter f = MakeFormatter();
    // Without a binder the old name is not in the table. The same formatter reads the stream
    // below, so the failed read must leave no state behind.
    EXPECT_THROW(f.Deserialize(old.data()), Engine::FormatError);
    auto binder = std::make_shared<RenamingBinder>();
    f.SetBinder(binder);
    auto entries = std::any_cast<std::vector<Entry>>(f.Deserialize(old.data()));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(std::any_cast<std::int32_t>(entries[0].value), 5);
    EXPECT_GT(binder->calls, 0);

    // Registered but absent from the names table, or absent from both: never created.
    for (const char* name : {"Tests.Nrbf.Unlisted", "Game.Saving.Anything"}) {
        SCOPED_TRACE(name);
        Bytes unknown = Bytes()
                            .header(1)
                            .library(2, "Game.Saving")
                            .u8(5)
                            .i32(1)
                            .str(name)
                            .i32(1)
                            .str("x")
                            .u8(0)
                            .u8(8)
                            .i32(2)
                            .i32(1)
                            .end();
        try {
            f.Deserialize(unknown.data());
            ADD_FAILURE() << "created an unlisted type";
        } catch (const Engine::FormatError& e) {
            // The header takes 17 bytes. The library record takes 1 + 4 + 1 + 11 = 17 more, with
            // 11 for "Game.Saving", so the class record begins at byte 34. The message must give
            // that position and the name.
            EXPECT_NE(std::string(e.what()).find("at byte 34: type " + std::string(name)), std::string::npos)
                << e.what();
        }
    }
}

TEST(NrbfFormatter, ValuesOfTheWrongKindAreFormatErrors) {
    Formatter f = MakeFormatter();
    // Builds a Record with count as its one member, declared with the given type and followed by
    // the given value bytes.
    auto record = [](std::uint8_t binaryType, std::uint8_t primitive, const Bytes& value) {
        Bytes b = Bytes().header(1).library(2, "Game.Saving");
        b.u8(5).i32(1).str("Game.Saving.Record").i32(1).str("count").u8(binaryType);
        // Just a primitive member has a second type byte; writing one for the other kinds would
        // shift the rest of the stream. The primitive argument is therefore ignored when
        // binaryType is not 0.
        if (binaryType == 0) {
            b.u8(primitive);
        }
        // The chain gives a reference to the local b, but the deduced return type is Bytes by
        // value, so the caller receives a copy.
        return b.i32(2).append(value).end();
    };
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // In all four cases the stored value is 1, which an Int32 could hold, so the refusal rests on
    // the kind alone.
    std::vector<Case> cases = {
        {"Int64 for an Int32 field", record(0, 9, Bytes().raw(std::int64_t{1}))},
        {"Single for an Int32 field", record(0, 11, Bytes().raw(1.0f))},
        {"text for an Int32 field", record(1, 0, Bytes().u8(6).i32(3).str("1"))},
        {"boxed Int16 for an Int32 field", record(2, 0, Bytes().u8(8).u8(7).raw(std::int16_t{1}))},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            f.Deserialize(c.bytes.data());
            ADD_FAILURE() << "read";
        } catch (const Engine::FormatError& e) {
            // The error must name the member and its class, so that a bad file can be traced to
            // the field.
            EXPECT_NE(std::string(e.what()).find("member count of Game.Saving.Record"), std::string::npos)
                << e.what();
        }
    }
}

TEST(NrbfFormatter, CyclesAndSharedBlowUpsAreRefused) {
    Formatter f = MakeFormatter();
    // An entry whose value is itself.
    Bytes cycle = Bytes()
                      .header(1)
                      .library(2, "Game.Saving")
                      .u8(5)
                      .i32(1)
                      .str("Game.Saving.AdaptableSave+Entry")
                      .i32(2)
                      .str("key")
                      .str("value")
                      .u8(1)
                      .u8(2)
                      .i32(2)
                      .u8(10)
                      .u8(9)
                      .i32(1)
                      .end();
    // The reference is well formed, but a std::any holds its content by value, so an entry that
    // contains itself could not be built.
    EXPECT_THROW(f.Deserialize(cycle.data()), Engine::FormatError);

    // Thirty levels of object arrays each holding the next twice: tiny on disk, 2^30 values built.
    Bytes doubling = Bytes().header(1);
    for (int i = 1; i <= 30; ++i) {
        // Both elements of array i refer to array i + 1, which comes later in the stream, so the
        // references point forward. Array 31 is empty and ends the chain.
        doubling.u8(16).i32(i).i32(2).u8(9).i32(i + 1).u8(9).i32(i + 1);
    }
    doubling.u8(16).i32(31).i32(0).end();
    FormatterSettings settings;
    // Above the 31 levels of the stream, so that the limit on values can stop the read and not the
    // depth.
    settings.maxDepth = 100;
    settings.maxValues = 100000;
    Formatter wide(Names(), SurrogateSelector::EngineTypes(), settings);
    EXPECT_THROW(wide.Deserialize(doubling.data()), Engine::FormatError);

    // Twenty doubling levels over one 64 KB string: few values, but 64 GB of text.
    Bytes text = Bytes().header(1);
    for (int i = 1; i <= 20; ++i) {
        text.u8(16).i32(i).i32(2).u8(9).i32(i + 1).u8(9).i32(i + 1);
    }
    // The last array holds the string once. Twenty doublings reach it 2^20 times, and 2^20 times
    // 2^16 bytes are 2^36 bytes, while the stream stays near 66 KB.
    text.u8(17).i32(21).i32(1).u8(6).i32(22).str(std::string(1 << 16, 'x')).end();
    try {
        f.Deserialize(text.data());
        ADD_FAILURE() << "built 64 GB of text";
    } catch (const Engine::FormatError& e) {
        // The text of the error is checked because a limit on depth or on values would raise the
        // same exception type.
        EXPECT_NE(std::string(e.what()).find("bytes of text"), std::string::npos) << e.what();
    }
}

TEST(NrbfFormatter, BoxedPrimitiveAndNullRoots) {
    Formatter f = MakeFormatter();
    auto bytes = f.Serialize(std::int32_t{77});
    // A bare Int32 is stored as an object with one member, m_value. Its class record names no
    // library, so there is no library record and the value follows the member types directly.
    Bytes expected =
        Bytes().header(1).u8(4).i32(1).str("System.Int32").i32(1).str("m_value").u8(0).u8(8).i32(77).end();
    EXPECT_EQ(Hex(bytes), Hex(expected));
    EXPECT_EQ(std::any_cast<std::int32_t>(f.Deserialize(bytes)), 77);
    // A null root is a valid stream that gives an empty std::any, not an error.
    EXPECT_FALSE(f.Deserialize(f.Serialize(std::any())).has_value());
    EXPECT_EQ(std::any_cast<std::string>(f.Deserialize(f.Serialize(std::string("s")))), "s");
}

TEST(NrbfFormatter, WritingAnUnlistedTypeIsRefused) {
    Formatter f = MakeFormatter();
    // Writing fails with InvalidOperationError where reading fails with FormatError: here the
    // caller's value is at fault, there the data.
    EXPECT_THROW(f.Serialize(Unlisted{}), Engine::InvalidOperationError);
    // The type is hidden in a std::any inside a listed entry, so the check must be made for nested
    // values and not just for the root.
    EXPECT_THROW(f.Serialize(std::vector<Entry>{{"k", Unlisted{}}}), Engine::InvalidOperationError);
    TypeNameTable names;
    EXPECT_THROW(names.Add<Unlisted>("Game.Saving.Record", ""), Engine::ArgumentError);
    names.Add<Unlisted>("Game.X", "Game");
    // Two C++ types under one stream name would leave a reader unable to choose between them, so
    // the second is refused.
    EXPECT_THROW(names.Add<Record>("Game.X", "Game"), Engine::DuplicateKeyError);
}

} // namespace
