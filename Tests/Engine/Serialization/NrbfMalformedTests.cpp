/*
 * Gives the reader streams that are damaged, contradictory or out of proportion and requires a
 * FormatError for each. Cases builds a table of inputs, and one test runs through it, checking the
 * reported byte offset and a phrase of the message. Two more tests cut a good stream at each
 * length and lower the configured limits. Offsets are tied to the layout, so changing an input's
 * bytes means recounting its offset.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Serialization/NrbfReader.h"
#include "NrbfBytes.h"

using namespace Engine::Nrbf;
using NrbfTests::Bytes;

namespace {

// The stream header takes 17 bytes, a type byte and four 32-bit integers. The first record
// therefore starts at 17, its id at 18 and the field after the id at 22.
struct Case {
    const char* name;
    Bytes bytes;
    std::size_t offset; // where reading must report the fault
    const char* says;   // part of the message
};

// A root class "C" in library 2 with one Object member; the member's record follows.
Bytes ObjectHolder() {
    // Comes to 42 bytes: 17 for the header, 7 for the library, 18 for the class. A record added
    // behind it starts at 42, and a boxed primitive has its type at 43 and its value at 44.
    return Bytes().header(1).library(2, "L").u8(5).i32(1).str("C").i32(1).str("m").u8(2).i32(2);
}

std::vector<Case> Cases() {
    std::vector<Case> c;
    auto add = [&](const char* name, Bytes b, std::size_t at, const char* says) {
        c.push_back({name, std::move(b), at, says});
    };
    add("empty stream", Bytes(), 0, "more bytes");
    add("no header", Bytes().u8(11), 0, "header");
    add("header cut short", Bytes().u8(0).i32(1).u8(0xFF), 5, "more bytes");
    add("unknown version", Bytes().u8(0).i32(1).i32(-1).i32(2).i32(0).end(), 9, "version 2.0");
    add("no message end", Bytes().header(1), 17, "more bytes");
    add("unknown record type", Bytes().header(1).u8(99), 17, "record type 99");
    add("remoting record", Bytes().header(1).u8(21), 17, "record type 21");
    add("member reference at the top level", Bytes().header(1).u8(9).i32(1).end(), 17, "record type 9");
    add("trailing bytes", Bytes().header(1).u8(6).i32(1).str("a").end().u8(0), 25, "follow the end");
    add("root not in the stream", Bytes().header(5).u8(6).i32(1).str("a").end(), 25, "root object 5");
    add("string cut short", Bytes().header(1).u8(6).i32(1).u8(5).u8('a'), 23, "5 more bytes");
    // Five groups of seven bits exceed a 32-bit length, so the prefix at 22 is at fault. The next
    // case ends in 07 and decodes to 0x7FFFFFFF, a valid length, so there the missing text at 27
    // is.
    add("string length prefix too long",
        Bytes().header(1).u8(6).i32(1).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x7F), 22, "length prefix");
    add("string length beyond the stream",
        Bytes().header(1).u8(6).i32(1).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x07), 27, "more bytes");
    add("string not UTF-8", Bytes().header(1).u8(6).i32(1).str("a\xC0\xAF").end(), 23, "UTF-8");
    add("duplicate object id", Bytes().header(1).u8(6).i32(1).str("a").u8(6).i32(1).str("b").end(), 24,
        "twice");
    add("class member count beyond the stream", Bytes().header(1).u8(4).i32(1).str("C").i32(0x7FFFFFFF).end(),
        24, "member count");
    add("negative member count", Bytes().header(1).u8(4).i32(1).str("C").i32(-1).end(), 24, "negative");
    add("invalid binary type", Bytes().header(1).u8(4).i32(1).str("C").i32(1).str("m").u8(8).end(), 30,
        "binary type 8");
    add("invalid member primitive type",
        Bytes().header(1).u8(4).i32(1).str("C").i32(1).str("m").u8(0).u8(4).end(), 31, "primitive type 4");
    add("String is no raw primitive",
        Bytes().header(1).u8(4).i32(1).str("C").i32(1).str("m").u8(0).u8(18).end(), 31, "primitive type 18");
    add("library used before it is declared", Bytes().header(1).u8(5).i32(1).str("C").i32(0).i32(2).end(), 28,
        "library id 2");
    add("class type names an undeclared library",
        Bytes().header(1).u8(4).i32(1).str("C").i32(1).str("m").u8(4).str("T").i32(9).end(), 33,
        "library id 9");
    add("library without a name", Bytes().header(1).library(2, "").end(), 22, "empty name");
    add("duplicate library id", Bytes().header(1).library(2, "A").library(2, "B").end(), 25, "library id 2");
    add("metadata id not defined", Bytes().header(1).u8(1).i32(1).i32(77).end(), 22, "metadata 77");
    add("Boolean neither 0 nor 1",
        Bytes().header(1).u8(4).i32(1).str("C").i32(1).str("m").u8(0).u8(1).u8(2).end(), 32, "Boolean");
    add("Char not UTF-8", ObjectHolder().u8(8).u8(3).u8(0xFF).end(), 44, "Char");
    // These bytes are valid UTF-8 for U+1F642, which needs two UTF-16 units where a Char has one.
    add("Char beyond the basic plane", ObjectHolder().u8(8).u8(3).u8(0xF0).u8(0x9F).u8(0x99).u8(0x82).end(),
        44, "Char");
    add("Decimal text not a number", ObjectHolder().u8(8).u8(5).str("1e5").end(), 44, "Decimal");
    add("DateTime kind 3", ObjectHolder().u8(8).u8(13).raw(std::uint64_t{3} << 62).end(), 44, "DateTime");
    add("boxed Null primitive", ObjectHolder().u8(8).u8(17).end(), 43, "primitive type 17");
    // References may point forward, so a missing target shows only after later records are read.
    // The fault is still placed at the reference, whose position must be remembered until then.
    add("dangling reference", ObjectHolder().u8(9).i32(5).end(), 42, "object 5");
    add("reference to a library id", ObjectHolder().u8(9).i32(2).end(), 42, "object 2");
    add("header record as a member value", ObjectHolder().u8(0).end(), 42, "record type 0");
    add("null run in a class beyond its members", ObjectHolder().u8(13).u8(2).end(), 42, "2 nulls");
    add("negative array length", Bytes().header(1).u8(16).i32(1).i32(-1).end(), 22, "negative");
    add("primitive array beyond the stream", Bytes().header(1).u8(15).i32(1).i32(1000).u8(9).i32(0).end(), 27,
        "1000 elements");
    // The fault is at the array record, 17, not at the run, 26: the declared length is refused
    // before a run of the same size can fill it.
    add("null run of two billion elements",
        Bytes().header(1).u8(16).i32(1).i32(0x7FFFFFFF).u8(14).i32(0x7FFFFFFF).end(), 17, "array elements");
    add("null run longer than its array", Bytes().header(1).u8(16).i32(1).i32(3).u8(14).i32(4).end(), 26,
        "4 nulls");
    add("empty null run", Bytes().header(1).u8(16).i32(1).i32(3).u8(13).u8(0).end(), 26, "0 nulls");
    add("invalid array kind", Bytes().header(1).u8(7).i32(1).u8(6).end(), 22, "array kind 6");
    add("rank zero", Bytes().header(1).u8(7).i32(1).u8(2).i32(0).end(), 23, "rank 0");
    add("single array with rank two", Bytes().header(1).u8(7).i32(1).u8(0).i32(2).end(), 23, "rank 2");
    // The fault is at the second length, byte 31, since 0x10000 times 0x10000 already passes the
    // limit. In 32 bits that product would wrap to zero.
    add("rectangular lengths multiply past the limit",
        Bytes().header(1).u8(7).i32(1).u8(2).i32(3).i32(0x10000).i32(0x10000).i32(0x10000).u8(0).u8(2).end(),
        31, "array elements");
    add("lower bound overflows", Bytes().header(1).u8(7).i32(1).u8(3).i32(1).i32(10).i32(0x7FFFFFFF).end(),
        31, "overflow");
    // A class of 200,000 object members, then objects reusing it with one null run each: 14 bytes
    // apiece that would claim 200,000 slots each.
    Bytes wide = Bytes().header(1).u8(2).i32(1).str("W").i32(200000);
    // An empty name is one zero byte. With 28 bytes before the names and a five-byte null run
    // after them, the first object ends at 200033.
    for (int i = 0; i < 200000; ++i) {
        wide.u8(0);
    }
    wide.u8(14).i32(200000);
    for (int i = 0; i < 20; ++i) {
        wide.u8(1).i32(2 + i).i32(1).u8(14).i32(200000);
    }
    // Nine reuses pass and the tenth is refused at its first byte. Slots are thus bounded over the
    // whole stream, not per object.
    add("wide layout reused with null runs", wide.end(), 200033 + 14 * 9, "array elements");
    // A 1 MB string referenced a hundred times over from an object array.
    Bytes text = Bytes().header(1).u8(16).i32(1).i32(101).u8(6).i32(2).str(std::string(1 << 20, 't'));
    std::size_t firstRef = text.size();
    for (int i = 0; i < 100; ++i) {
        text.u8(9).i32(2);
    }
    // A reference record takes five bytes; 64 pass and the 65th is refused. Repeated use counts
    // toward the bound although the text is in the stream once.
    add("one string referenced past the text bound", text.end(), firstRef + 5 * 64, "strings referenced");
    // Each inline class opens another level.
    Bytes deep = Bytes().header(1).library(2, "L");
    deep.u8(5).i32(1).str("C").i32(1).str("m").u8(2).i32(2);
    for (int i = 0; i < 70; ++i) {
        deep.u8(1).i32(10 + i).i32(1);
    }
    // No end record is needed, because reading must stop at the 65th nested object, nine bytes per
    // level after byte 42.
    add("nesting too deep", deep, 42 + 9 * 64, "deeper than 64");
    return c;
}

TEST(NrbfReader, RejectsEachMalformedInputWithItsOffset) {
    for (auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        try {
            Reader::Read(c.bytes.data());
            ADD_FAILURE() << "read without error";
        } catch (const Engine::FormatError& e) {
            std::string m = e.what();
            // The words and the colon around the number keep 17 from matching 117 or 170.
            EXPECT_NE(m.find("at byte " + std::to_string(c.offset) + ":"), std::string::npos) << m;
            EXPECT_NE(m.find(c.says), std::string::npos) << m;
        }
    }
}

// Every prefix of a good stream is a clean error, never a crash or over-read.
TEST(NrbfReader, EveryTruncationIsAnError) {
    Bytes b = ObjectHolder();
    // The array's first element defines class T as id 4; the second reuses that layout and refers
    // back to string 5. Cuts therefore fall inside names, type lists, raw values and references.
    b.u8(7).i32(3).u8(0).i32(1).i32(2).u8(4).str("T").i32(2);
    b.u8(5).i32(4).str("T").i32(2).str("a").str("b").u8(0).u8(1).u8(11).i32(2).raw(1.0f).u8(6).i32(5).str(
        "hi");
    b.u8(1).i32(6).i32(4).raw(2.0f).u8(9).i32(5);
    b.end();
    // Without this check a stream broken from the start would pass the loop below.
    ASSERT_NO_THROW(Reader::Read(b.data()));
    for (std::size_t n = 0; n < b.size(); ++n) {
        std::vector<std::uint8_t> cut(b.data().begin(), b.data().begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(Reader::Read(cut), Engine::FormatError) << n;
    }
}

TEST(NrbfReader, SettingsBoundObjectsAndElements) {
    Bytes b = Bytes().header(1).u8(16).i32(1).i32(3).u8(6).i32(2).str("a").u8(6).i32(3).str("b").u8(10).end();
    ReaderSettings few;
    // The stream holds three objects, the array and two strings, so 2 is one too few. The array
    // also declares three slots, the null included, which breaks the element limit below.
    few.maxObjects = 2;
    EXPECT_THROW(Reader::Read(b.data(), few), Engine::FormatError);
    ReaderSettings small;
    small.maxElements = 2;
    EXPECT_THROW(Reader::Read(b.data(), small), Engine::FormatError);
    EXPECT_NO_THROW(Reader::Read(b.data()));
}

} // namespace
