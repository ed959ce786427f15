/*
 * Tests graph serialization against streams spelled out byte by byte. A fixture pairs a function
 * that builds a graph with the bytes it must become. One test writes the graph and compares hex,
 * another reads the bytes and compares descriptions, so there a mistake shared by writer and
 * reader cannot cancel out. Later tests read layouts the fixtures lack, send graphs through writer
 * and reader together, and give the writer graphs it must refuse.
 */
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Serialization/NrbfReader.h"
#include "Engine/Serialization/NrbfWriter.h"
#include "NrbfBytes.h"
#include "NrbfDescribe.h"

using namespace Engine::Nrbf;
using NrbfTests::Bytes;
using NrbfTests::Describe;
using NrbfTests::Hex;

namespace {

// Appears twice in the list fixture's stream, as the type of the holder's member and as the name
// in the list's own class record. The writer has to build it from the short name "System.Int32"
// given to NewList.
const std::string IntListName =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

struct Fixture {
    const char* name;
    std::function<void(Graph&)> build;
    Bytes bytes;
};

// Ids in the expected streams follow the order of first use: in "small class" the object is 1, its
// library 2 and the string "abc" 3, although the library record comes first.
// FixtureValuesKeepTheirKinds picks entries 3 and 4 by index, so new fixtures belong at the end.
std::vector<Fixture> Fixtures() {
    std::vector<Fixture> f;
    f.push_back({"small class",
                 [](Graph& g) {
                     // The false marks a reference type. Left out, as for Game.Entry below, it
                     // gives a value type, which is written inline where it is used.
                     auto& c = g.NewClass("Game.Point", "Game.Lib", false);
                     // Add takes the member type from the value. The Int32 gets type bytes 0 and 8
                     // and follows as four raw bytes; the string gets type byte 1 and follows as a
                     // record of its own.
                     c.Add("x", std::int32_t{7}).Add("name", "abc");
                     g.SetRoot(&c);
                 },
                 Bytes()
                     .header(1)
                     .library(2, "Game.Lib")
                     .u8(5)
                     .i32(1)
                     .str("Game.Point")
                     .i32(2)
                     .str("x")
                     .str("name")
                     .u8(0)
                     .u8(1)
                     .u8(8)
                     .i32(2)
                     .i32(7)
                     .u8(6)
                     .i32(3)
                     .str("abc")
                     .end()});
    f.push_back({"class reused by id in an array of records",
                 [](Graph& g) {
                     // The first entry spells out its name, members and types under id 3. The
                     // second needs just record type 1, its own id 5 and that 3, followed by its
                     // values.
                     auto& a = g.NewArray(TypeSpec::ClassNamed("Game.Entry", "Game.Lib"));
                     for (auto [k, n] : {std::pair{"a", 1}, std::pair{"b", 2}}) {
                         auto& e = g.NewClass("Game.Entry", "Game.Lib");
                         e.Add("key", k).Add("n", std::int32_t{n});
                         a.Push(&e);
                     }
                     g.SetRoot(&a);
                 },
                 Bytes()
                     .header(1)
                     .library(2, "Game.Lib")
                     .u8(7)
                     .i32(1)
                     .u8(0)
                     .i32(1)
                     .i32(2)
                     .u8(4)
                     .str("Game.Entry")
                     .i32(2)
                     .u8(5)
                     .i32(3)
                     .str("Game.Entry")
                     .i32(2)
                     .str("key")
                     .str("n")
                     .u8(1)
                     .u8(0)
                     .u8(8)
                     .i32(2)
                     .u8(6)
                     .i32(4)
                     .str("a")
                     .i32(1)
                     .u8(1)
                     .i32(5)
                     .i32(3)
                     .u8(6)
                     .i32(6)
                     .str("b")
                     .i32(2)
                     .end()});
    f.push_back({"string repeated by reference",
                 [](Graph& g) {
                     auto& c = g.NewClass("Game.Pair", "Game.Lib", false);
                     // Equal text is written once: the first "same" becomes string record 3, the
                     // second a reference record, type 9, holding that 3.
                     c.Add("a", "same").Add("b", "same");
                     g.SetRoot(&c);
                 },
                 Bytes()
                     .header(1)
                     .library(2, "Game.Lib")
                     .u8(5)
                     .i32(1)
                     .str("Game.Pair")
                     .i32(2)
                     .str("a")
                     .str("b")
                     .u8(1)
                     .u8(1)
                     .i32(2)
                     .u8(6)
                     .i32(3)
                     .str("same")
                     .u8(9)
                     .i32(3)
                     .end()});
    f.push_back({"boxed Int32 and null in object slots",
                 [](Graph& g) {
                     auto& c = g.NewClass("Game.Box", "Game.Lib", false);
                     // A slot declared as Object says nothing about its content, so the value
                     // brings its own type: record type 8, then 8 for Int32, then 42. The null
                     // beside it is the single byte 10.
                     c.Add("value", TypeSpec::Object(), std::int32_t{42});
                     c.Add("none", TypeSpec::Object(), nullptr);
                     g.SetRoot(&c);
                 },
                 Bytes()
                     .header(1)
                     .library(2, "Game.Lib")
                     .u8(5)
                     .i32(1)
                     .str("Game.Box")
                     .i32(2)
                     .str("value")
                     .str("none")
                     .u8(2)
                     .u8(2)
                     .i32(2)
                     .u8(8)
                     .u8(8)
                     .i32(42)
                     .u8(10)
                     .end()});
    f.push_back({"generic list of Int32",
                 [](Graph& g) {
                     auto& items = g.NewArray(TypeSpec::Of(PrimitiveType::Int32));
                     for (std::int32_t i : {1, 2, 3}) {
                         items.Push(i);
                     }
                     // The 3 passed here becomes _size, and _version is written as 0. The list's
                     // class record has type 4, which carries no library id, unlike the holder's
                     // type 5.
                     auto& list =
                         g.NewList(TypeSpec::Of(PrimitiveType::Int32), "System.Int32", "", &items, 3);
                     auto& h = g.NewClass("Game.Holder", "Game.Lib", false);
                     // Objects held by reference are written after the one that names them, so the
                     // stream runs holder 1, list 3, array 4.
                     h.Add("items", &list);
                     g.SetRoot(&h);
                 },
                 Bytes()
                     .header(1)
                     .library(2, "Game.Lib")
                     .u8(5)
                     .i32(1)
                     .str("Game.Holder")
                     .i32(1)
                     .str("items")
                     .u8(3)
                     .str(IntListName)
                     .i32(2)
                     .u8(9)
                     .i32(3)
                     .u8(4)
                     .i32(3)
                     .str(IntListName)
                     .i32(3)
                     .str("_items")
                     .str("_size")
                     .str("_version")
                     .u8(7)
                     .u8(0)
                     .u8(0)
                     .u8(8)
                     .u8(8)
                     .u8(8)
                     .u8(9)
                     .i32(4)
                     .i32(3)
                     .i32(0)
                     .u8(15)
                     .i32(4)
                     .i32(3)
                     .u8(8)
                     .i32(1)
                     .i32(2)
                     .i32(3)
                     .end()});
    f.push_back({"object and string arrays with null runs",
                 [](Graph& g) {
                     // Built first but written last: the object array is the root with id 1, and
                     // this one follows as id 2. The lone null between its strings is the byte 10,
                     // not a run.
                     auto& strings = g.NewArray(TypeSpec::String());
                     strings.Push("x");
                     strings.Push(nullptr);
                     strings.Push("x");
                     auto& objects = g.NewArray(TypeSpec::Object());
                     objects.Push(&strings);
                     for (int i = 0; i < 3; ++i) {
                         objects.Push(nullptr);
                     }
                     objects.Push(true);
                     // A count of 300 does not fit the one-byte run used for the three nulls
                     // above, so record type 14 with a four-byte count takes over. The array
                     // length counts slots, not records: 1 + 3 + 1 + 300 = 305.
                     for (int i = 0; i < 300; ++i) {
                         objects.Push(nullptr);
                     }
                     g.SetRoot(&objects);
                 },
                 Bytes()
                     .header(1)
                     .u8(16)
                     .i32(1)
                     .i32(305)
                     .u8(9)
                     .i32(2)
                     .u8(13)
                     .u8(3)
                     .u8(8)
                     .u8(1)
                     .u8(1)
                     .u8(14)
                     .i32(300)
                     .u8(17)
                     .i32(2)
                     .i32(3)
                     .u8(6)
                     .i32(3)
                     .str("x")
                     .u8(10)
                     .u8(9)
                     .i32(3)
                     .end()});
    return f;
}

// Demands exact bytes, so a different but legal choice, such as another order of ids, fails as
// well.
TEST(NrbfWriter, WritesTheFixturesByteForByte) {
    for (auto& fx : Fixtures()) {
        SCOPED_TRACE(fx.name);
        Graph g;
        fx.build(g);
        EXPECT_EQ(Hex(Writer::Write(g)), Hex(fx.bytes));
    }
}

TEST(NrbfReader, ReadsTheFixturesBackToTheSameGraph) {
    for (auto& fx : Fixtures()) {
        SCOPED_TRACE(fx.name);
        Graph built;
        fx.build(built);
        Graph read = Reader::Read(fx.bytes.data());
        EXPECT_EQ(Describe(read.Root()), Describe(built.Root()));
    }
}

TEST(NrbfReader, FixtureValuesKeepTheirKinds) {
    auto fx = Fixtures();
    Graph box = Reader::Read(fx[3].bytes.data());
    const ClassObject* c = box.Root().AsClass();
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->Find("value"), nullptr);
    EXPECT_EQ(c->Find("value")->AsPrimitive()->Type(), PrimitiveType::Int32);
    EXPECT_EQ(*c->Find("value")->Get<std::int32_t>(), 42);
    // Get gives a null pointer when the stored kind differs, even though 42 would fit an Int64.
    // Callers must ask for the exact type.
    EXPECT_EQ(c->Find("value")->Get<std::int64_t>(), nullptr);
    EXPECT_TRUE(c->Find("none")->IsNull());

    Graph list = Reader::Read(fx[4].bytes.data());
    const ClassObject* l = list.Root().AsClass()->Find("items")->AsClass();
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->IsSystemClass());
    EXPECT_EQ(l->Name(), IntListName);
    EXPECT_EQ(*l->Find("_size")->Get<std::int32_t>(), 3);
    EXPECT_EQ(l->Find("_items")->AsArray()->Size(), 3u);
}

// Records another writer may produce: untyped class records, references in both directions,
// reference types inline, libraries declared mid-record, odd ids.
TEST(NrbfReader, AcceptsEveryLegalLayout) {
    Bytes b;
    // The header names -7 as the root, so the root has to be found by id: the string array 100
    // comes before it in the stream.
    b.header(-7)
        // A string array at the top level before the object that refers back to it.
        .u8(17)
        .i32(100)
        .i32(2)
        .u8(6)
        .i32(101)
        .str("s")
        .u8(9)
        .i32(101)
        // The root: a system class without member types, every member a record.
        .u8(2)
        .i32(-7)
        .str("System.Thing")
        .i32(4)
        .str("back")
        .str("fwd")
        .str("inl")
        .str("boxed")
        .u8(9)
        .i32(100)
        .u8(9)
        .i32(900)
        // An inline reference type whose library is declared between the member records.
        .library(55, "Other.Lib")
        .u8(3)
        .i32(56)
        .str("Other.Ref")
        .i32(1)
        .str("v")
        .i32(55)
        .u8(8)
        .u8(11)
        .raw(1.5f)
        .u8(8)
        .u8(9)
        .raw(std::int64_t{-3})
        // Forward target, with metadata reused from the inline record.
        .u8(1)
        .i32(900)
        .i32(56)
        .u8(8)
        .u8(11)
        .raw(2.5f)
        .end();
    Graph g = Reader::Read(b.data());
    // Numbers follow the walk from the root, not the stream: the fwd target is #2 though its
    // record comes last, after the reference to 900 was read. Without member types in the records,
    // the declared types come out as Object.
    EXPECT_EQ(Describe(g.Root()),
              "#0:System.Thing/{back:Object=#1:String[2,]{\"s\" \"s\"} "
              "fwd:Object=#2:Other.Ref/Other.Lib{v:Object=Single(2.5)} "
              "inl:Object=#3:Other.Ref/Other.Lib{v:Object=Single(1.5)} boxed:Object=Int64(-3)}");
}

TEST(NrbfReader, ReadsMultiDimensionalJaggedAndOffsetArrays) {
    Bytes b;
    b.header(1)
        .u8(16)
        .i32(1)
        .i32(3)
        .u8(9)
        .i32(2)
        .u8(9)
        .i32(3)
        .u8(9)
        .i32(4)
        // 2x3 rectangular Int16, row-major.
        .u8(7)
        .i32(2)
        .u8(2)
        .i32(2)
        .i32(2)
        .i32(3)
        .u8(0)
        .u8(7);
    // Elements of a primitive array are bare values without records. The counter is an Int16 so
    // that each takes two bytes, and lengths 2 and 3 call for six.
    for (std::int16_t v = 1; v <= 6; ++v) {
        b.raw(v);
    }
    // Jagged: an array of Int32 arrays, one inline, one null.
    b.u8(7)
        .i32(3)
        .u8(1)
        .i32(1)
        .i32(2)
        .u8(7)
        .u8(8)
        .u8(15)
        .i32(5)
        .i32(1)
        .u8(8)
        .i32(9)
        .u8(10)
        // Single with a lower bound of 5, of strings.
        .u8(7)
        .i32(4)
        .u8(3)
        .i32(1)
        .i32(1)
        .i32(5)
        .u8(1)
        .u8(6)
        .i32(6)
        .str("z")
        .end();
    Graph g = Reader::Read(b.data());
    // The brackets give the length per dimension, with @5 for the lower bound, so a lost dimension
    // or offset shows even when the elements agree.
    EXPECT_EQ(
        Describe(g.Root()),
        "#0:Object[3,]{#1:Primitive(Int16)[2,3,]{Int16(1) Int16(2) Int16(3) Int16(4) Int16(5) Int16(6)} "
        "#2:PrimitiveArray(Int32)[2,]{#3:Primitive(Int32)[1,]{Int32(9)} null} "
        "#4:String[1,@5,]{\"z\"}}");
    // Written back, each keeps its shape.
    Graph again = Reader::Read(Writer::Write(g));
    // Bytes are not compared because the writer may lay things out differently: array 5 stands
    // inline in the input, while the fixtures write nested arrays by reference.
    EXPECT_EQ(Describe(again.Root()), Describe(g.Root()));
}

TEST(NrbfRoundTrip, EveryPrimitiveKindKeepsItsTypeAndValue) {
    Graph g;
    auto& c = g.NewClass("Game.All", "Game.Lib", false);
    // Chosen so that a wrong width or sign shows: 200 exceeds a signed byte, 4000000000 an Int32
    // and 18000000000000000000 an Int64. The two Char values take two and three bytes in UTF-8,
    // and "-12.50" has a trailing zero that a numeric conversion would drop.
    std::vector<Value> values = {
        true,
        std::uint8_t{200},
        Char{u'\u00e9'},
        Char{u'\u20ac'},
        Decimal{"-12.50"},
        3.25,
        std::int16_t{-2},
        std::int32_t{std::numeric_limits<std::int32_t>::min()},
        std::int64_t{std::numeric_limits<std::int64_t>::max()},
        std::int8_t{-100},
        0.1f,
        TimeSpan{-36000000000},
        DateTime::From(637000000000000000, DateTime::Kind::Utc),
        std::uint16_t{65535},
        std::uint32_t{4000000000u},
        std::uint64_t{18000000000000000000ull},
    };
    // Holds the same values in Object slots, where the type accompanies each value instead of
    // standing in the class record.
    auto& boxes = g.NewArray(TypeSpec::Object());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // These members must be added before boxes, text and long, because the checks below expect
        // member i to hold values[i].
        c.Add(fmt::format("m{0}", i), values[i]);
        boxes.Push(values[i]);
    }
    c.Add("boxes", &boxes);
    c.Add("text", std::string("h\xC3\xA9llo \xF0\x9F\x99\x82"));
    // The length prefix stores seven bits per byte, so 300 takes two bytes, AC 02, where lengths
    // up to 127 take one.
    c.Add("long", std::string(300, 'q'));
    g.SetRoot(&c);
    Graph read = Reader::Read(Writer::Write(g));
    EXPECT_EQ(Describe(read.Root()), Describe(g.Root()));
    const ClassObject* r = read.Root().AsClass();
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(*r->MemberValue(i).AsPrimitive(), *values[i].AsPrimitive()) << i;
        EXPECT_EQ(r->MemberType(i), TypeSpec::Of(values[i].AsPrimitive()->Type()));
    }
    EXPECT_EQ(read.Root().AsClass()->Find("boxes")->AsArray()->Items(), boxes.Items());
}

// Parent and child point at each other and the child sits in kids twice, so code that followed
// pointers without remembering objects would never finish or would duplicate them.
TEST(NrbfRoundTrip, NestedGraphsKeepSharingAndCycles) {
    Graph g;
    auto& parent = g.NewClass("Game.Node", "Game.Lib", false);
    auto& child = g.NewClass("Game.Node", "Game.Lib", false);
    auto& inner = g.NewClass("Game.Leaf", "Other.Lib");
    inner.Add("p", Value(Char{u'x'}));
    auto& kids = g.NewArray(TypeSpec::ClassNamed("Game.Node", "Game.Lib"));
    kids.Push(&child);
    kids.Push(&child);
    // A null gives no type to deduce, so up has its type stated.
    parent.Add("name", "root")
        .Add("kids", &kids)
        .Add("up", TypeSpec::ClassNamed("Game.Node", "Game.Lib"), nullptr);
    parent.Add("leaf", &inner);
    child.Add("name", "child").Add("kids", TypeSpec::ClassNamed("Game.Node[]", "Game.Lib"), nullptr);
    child.Add("up", &parent).Add("leaf", &inner);
    g.SetRoot(&parent);
    auto bytes = Writer::Write(g);
    Graph read = Reader::Read(bytes);
    // Identical bytes on a second write show that reading lost nothing the writer depends on, such
    // as member order, types or sharing.
    EXPECT_EQ(Writer::Write(read), bytes);
    const ClassObject* p = read.Root().AsClass();
    const ClassObject* k = p->Find("kids")->AsArray()->Items()[0].AsClass();
    // Compares pointers, not descriptions: both slots must lead to one object, and below, the
    // child's up to the root itself.
    EXPECT_EQ(k, p->Find("kids")->AsArray()->Items()[1].AsClass());
    EXPECT_EQ(k->Find("up")->AsClass(), p);
    // The value-type leaf is written inline at each use, so it reads back as two equal copies.
    EXPECT_NE(k->Find("leaf")->AsClass(), p->Find("leaf")->AsClass());
    EXPECT_EQ(Describe(*k->Find("leaf")), Describe(*p->Find("leaf")));
}

// A graph whose root was never set counts as null and still gives a readable stream.
TEST(NrbfRoundTrip, NullAndStringRoots) {
    Graph none;
    Graph read = Reader::Read(Writer::Write(none));
    EXPECT_TRUE(read.Root().IsNull());
    Graph text;
    text.SetRoot("only");
    EXPECT_EQ(Describe(Reader::Read(Writer::Write(text)).Root()), "\"only\"");
}

// Building these graphs must succeed; the error is expected from Write alone.
TEST(NrbfWriter, RefusesGraphsItCannotWrite) {
    {
        Graph g;
        auto& c = g.NewClass("Game.Bad", "Game.Lib", false);
        // A typed primitive member is written without a type beside it, so a reader could not tell
        // that the bytes were a Double.
        c.Add("x", TypeSpec::Of(PrimitiveType::Int32), 1.5); // declared Int32, holds a Double
        g.SetRoot(&c);
        EXPECT_THROW(Writer::Write(g), Engine::InvalidOperationError);
    }
    {
        Graph g;
        auto& a = g.NewClass("Game.Loop", "Game.Lib");
        // Written inline, this object would have to contain itself without end. Game.Node may form
        // cycles because reference types are written once and then named by id.
        a.Add("self", TypeSpec::ClassNamed("Game.Loop", "Game.Lib"), &a); // a value type holding itself
        g.SetRoot(&a);
        EXPECT_THROW(Writer::Write(g), Engine::InvalidOperationError);
    }
    {
        Graph g;
        // An Int32 can be a member or an element, but not the root.
        g.SetRoot(std::int32_t{1});
        EXPECT_THROW(Writer::Write(g), Engine::InvalidOperationError);
    }
    // Text the reader would refuse is never written.
    for (Value bad : {Value(std::string("a\xFF")), Value(Decimal{"1e5"}), Value(Char{0xD800})}) {
        Graph g;
        auto& c = g.NewClass("Game.Text", "Game.Lib", false);
        // The Object slot takes all three kinds. FF is never valid in UTF-8, "1e5" has an
        // exponent, and D800 is half a surrogate pair, which UTF-8 cannot encode.
        c.Add("v", TypeSpec::Object(), bad);
        g.SetRoot(&c);
        EXPECT_THROW(Writer::Write(g), Engine::InvalidOperationError);
    }
}

} // namespace
