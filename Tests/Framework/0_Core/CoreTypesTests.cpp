/*
 * Checks three small value types through direct calls and through the engine's JSON serializers: a
 * value with an on/off flag, an id that is either a generated GUID or a user's own text, and a
 * type reference held as a name and a module. ReadJson and WriteJson call Serializer<T> directly,
 * so stored field names, defaults and errors are tested without a content file.
 */
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Asset.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Types/Runtime/GUIDField.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/0_Core/Types/Runtime/SerializableType.h"

using namespace Tavrin::Core::Runtime;

namespace {

// Reads into a value-initialised T, so a field absent from the JSON keeps its default. Errors from
// the serializer pass straight to the caller, which the EXPECT_THROW checks rely on.
template <typename T>
T ReadJson(const nlohmann::json& j) {
    T v{};
    Engine::ReadContext ctx;
    ctx.file = "test";
    Engine::Serializer<T>::Read(v, j, ctx);
    return v;
}
template <typename T>
nlohmann::json WriteJson(const T& v) {
    nlohmann::json j;
    Engine::WriteContext ctx;
    Engine::Serializer<T>::Write(v, j, ctx);
    return j;
}

// ---- Optional

TEST(OptionalTest, DefaultIsOffAndAValueTurnsItOn) {
    Optional<int> off;
    EXPECT_FALSE(off.Enabled);
    EXPECT_EQ(off.Value, 0);
    Optional<int> on(5);
    EXPECT_TRUE(on.Enabled);
    EXPECT_TRUE(static_cast<bool>(on));
    EXPECT_EQ(static_cast<int>(on), 5);
}

TEST(OptionalTest, DisabledValueConvertsButIfEnabledSkipsTheAction) {
    Optional<std::string> opt(std::string("kept"));
    opt.Enabled = false;
    // The conversion does not look at Enabled: it hands out the stored value even while the flag
    // is off, so a caller who cares must test the flag or use IfEnabled.
    const std::string& v = opt;
    EXPECT_EQ(v, "kept");
    EXPECT_FALSE(static_cast<bool>(opt));
    int calls = 0;
    opt.IfEnabled([&](const std::string&) { ++calls; });
    EXPECT_EQ(calls, 0);
    opt.Enabled = true;
    opt.IfEnabled([&](const std::string& s) {
        ++calls;
        EXPECT_EQ(s, "kept");
    });
    EXPECT_EQ(calls, 1);
}

TEST(OptionalTest, ReadsCurrentAndOlderFieldNamesAndWritesCurrentOnes) {
    struct Case {
        nlohmann::json in;
        bool enabled;
        float value;
    };
    // The third case has a value but no flag: the value is still read and the flag stays off. The
    // empty object gives both defaults and is no error.
    const Case cases[] = {
        {{{"Enabled", true}, {"Value", 2.5}}, true, 2.5f},
        {{{"enabled", true}, {"value", 1.5}}, true, 1.5f},
        {{{"Value", 3.0}}, false, 3.0f},
        {nlohmann::json::object(), false, 0.0f},
    };
    for (const auto& c : cases) {
        auto v = ReadJson<Optional<float>>(c.in);
        EXPECT_EQ(v.Enabled, c.enabled) << c.in.dump();
        EXPECT_FLOAT_EQ(v.Value, c.value) << c.in.dump();
    }
    EXPECT_EQ(WriteJson(Optional<int>(4)), (nlohmann::json{{"Enabled", true}, {"Value", 4}}));
    // A bare number is not taken as shorthand for an enabled value, and a string is not converted
    // to a flag; both are content errors.
    EXPECT_THROW(ReadJson<Optional<int>>(nlohmann::json(3)), Engine::ContentError);
    EXPECT_THROW(ReadJson<Optional<int>>(nlohmann::json{{"Enabled", "yes"}}), Engine::ContentError);
}

// ---- GUIDField

TEST(GUIDFieldTest, StringHashIsTheFixedFunction) {
    // Fixed values: generated model interfaces hold them as constants.
    static_assert(GUIDField::StringToHash("") == 371857150);
    // Checked by the compiler like the line above, so StringToHash must stay usable in constant
    // expressions, and a changed result stops the build.
    static_assert(GUIDField::StringToHash("abc") == 1099313834);
    struct Case {
        std::u16string units;
        std::string utf8;
    };
    // UTF-8 text hashes as its UTF-16 code units, surrogate pairs included.
    const Case cases[] = {
        {u"abc", "abc"},
        {u"\u00e9t\u00e9", "\xc3\xa9t\xc3\xa9"},
        {u"\U0001F600x", "\xf0\x9f\x98\x80x"},
    };
    // Both routes must agree although the lengths differ: the last case is five UTF-8 bytes but
    // three UTF-16 units, two of them the surrogate pair.
    for (const auto& c : cases) {
        EXPECT_EQ(StringHash(std::u16string_view(c.units)), GUIDField::StringToHash(c.utf8)) << c.utf8;
    }
    // A zero code unit ends the text for the hash.
    EXPECT_EQ(GUIDField::StringToHash(std::string("ab\0cd", 5)), GUIDField::StringToHash("ab"));
    EXPECT_NE(GUIDField::StringToHash("ab"), GUIDField::StringToHash("ba"));
    EXPECT_THROW(GUIDField::StringToHash(static_cast<const char*>(nullptr)), Engine::ArgumentNullError);
}

TEST(GUIDFieldTest, ActiveStringFollowsTheSwitch) {
    GUIDField g("1111", "user", false);
    EXPECT_EQ(g.Value(), "1111");
    EXPECT_EQ(static_cast<const std::string&>(g), "1111");
    // Setting the user id also turns the switch on: the field was built with false, yet its value
    // is now the new id.
    g.SetUserDefinedID("player_level");
    EXPECT_EQ(g.ToString(), "player_level");
    // The hash is taken from the active string alone, so switching between GUID and user id
    // changes it.
    EXPECT_EQ(g.GetHashCode(), GUIDField::StringToHash("player_level"));

    // Different GUIDs, same active user id: same hash.
    GUIDField a("aaaa", "id", true), b("bbbb", "id", true);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    GUIDField copy(a);
    EXPECT_EQ(copy, a);
}

TEST(GUIDFieldTest, ValidateFillsOnlyMissingParts) {
    // Both parts are empty and the switch is on. Validate has to fill the two parts and leave the
    // switch alone, which is why the value becomes the placeholder id and not the new GUID.
    GUIDField g("", "", true);
    EXPECT_EQ(g.Value(), "") << "empty until validated";
    g.Validate();
    EXPECT_EQ(g.Value(), "NO_ID");
    EXPECT_EQ(g.Guid().size(), 36u);
    EXPECT_TRUE(g.UsingUserDefinedId());

    GUIDField kept("0f0f", "mine", false);
    kept.Validate();
    EXPECT_EQ(kept.Guid(), "0f0f");
    EXPECT_EQ(kept.UserDefinedId(), "mine");
}

// Accepts the 8-4-4-4-12 form with lower-case hex digits only; upper-case letters fail.
bool IsStandardGuid(const std::string& g) {
    if (g.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < g.size(); ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = g[i];
        // At the four hyphen places only '-' passes, and elsewhere only a hex digit does, so a
        // hyphen in the wrong place fails too.
        if (hyphen ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

TEST(GUIDFieldTest, NewGuidsAreStandardAndDistinct) {
    // This text has the right length of 36 but a digit at index 8, so it shows that the helper
    // checks more than the size.
    EXPECT_FALSE(IsStandardGuid("0123456789abcdef0123456789abcdef0123"));
    std::string previous;
    for (int i = 0; i < 50; ++i) {
        const std::string g = GUIDField::NewGUID();
        EXPECT_TRUE(IsStandardGuid(g)) << g;
        EXPECT_NE(g, previous);
        previous = g;
    }
    // The default carries the placeholder id but leaves the switch off, so its value is the GUID.
    GUIDField d = GUIDField::Default();
    EXPECT_EQ(d.UserDefinedId(), "NO_ID");
    EXPECT_FALSE(d.UsingUserDefinedId());
    EXPECT_EQ(d.Value(), d.Guid());
}

TEST(GUIDFieldTest, SerializesItsThreeFields) {
    // These keys, underscores included, are the stored form; renaming one would lose that field in
    // data already saved.
    auto g = ReadJson<GUIDField>({{"_guid", "g-1"}, {"_userDefinedId", "u"}, {"_usingUserDefinedId", true}});
    EXPECT_EQ(g.Value(), "u");
    EXPECT_EQ(g.Guid(), "g-1");
    auto back = WriteJson(g);
    EXPECT_EQ(back["_guid"], "g-1");
    EXPECT_EQ(back["_usingUserDefinedId"], true);
}

// ---- SerializableType

class LateRegistered : public Engine::Component {};

TEST(SerializableTypeTest, BaseValuesNameTheEngineBaseClasses) {
    EXPECT_EQ(SerializableType::Component().Get(), &Engine::TypeOf<Engine::Component>());
    EXPECT_EQ(SerializableType::DataAsset().Get(), &Engine::TypeOf<Engine::Asset>());
    EXPECT_EQ(SerializableType::Object().Get(), &Engine::TypeOf<Engine::Object>());
    auto c = SerializableType::Component();
    EXPECT_EQ(c.TypeString(), "Engine.Component");
    EXPECT_EQ(c.AssemblyString(), "Engine");
    EXPECT_EQ(c.ToString(), "SerializableType asm Engine t Engine.Component");
}

TEST(SerializableTypeTest, AFailedLookupIsKeptUntilTheValueIsDirtyAgain) {
    SerializableType t("Tests.LateRegistered", "Tests");
    // This lookup runs before the type is registered, and the null it finds is remembered.
    EXPECT_EQ(t.Get(), nullptr);
    Engine::TypeRegistry::Enqueue([](Engine::TypeRegistry& registry) {
        // The unary plus turns the captureless lambda into a plain function pointer.
        Engine::TypeBuilder<LateRegistered>::Enqueue(+[](Engine::TypeBuilder<LateRegistered>& type) {
            type.Name("Tests.LateRegistered").Module("Tests").Base<Engine::Component>();
        });
        (void)registry;
    });
    // The registry must know the name by now, or the null below would prove nothing about the kept
    // result.
    ASSERT_NE(Engine::TypeRegistry::Instance().FindByName("Tests.LateRegistered"), nullptr);
    EXPECT_EQ(t.Get(), nullptr) << "no second lookup";
    // Saving marks it dirty, so the next read resolves again.
    WriteJson(t);
    EXPECT_EQ(t.Get(), &Engine::TypeOf<LateRegistered>());
}

TEST(SerializableTypeTest, ResolvesOnlyRegisteredNamesInTheirModule) {
    auto loaded = ReadJson<SerializableType>({{"_type", "Engine.Component"}, {"_assembly", "Engine"}});
    EXPECT_EQ(loaded.Get(), &Engine::TypeOf<Engine::Component>());
    // The name is registered, but in module Engine; both parts must match, and a mismatch gives
    // null, not an error.
    auto wrongModule = ReadJson<SerializableType>({{"_type", "Engine.Component"}, {"_assembly", "Other"}});
    EXPECT_EQ(wrongModule.Get(), nullptr);
    auto unknown = ReadJson<SerializableType>({{"_type", "std.string"}, {"_assembly", ""}});
    EXPECT_EQ(unknown.Get(), nullptr);
    EXPECT_EQ(SerializableType().Get(), nullptr);
}

} // namespace
