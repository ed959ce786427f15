// Broken content played by the game program: each fault ends the run with one error naming the
// file and the place in it, never with a signal, and the save files it leaves read back.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include <gmock/gmock.h>

#include "ProgramSupport.h"

namespace {

namespace fs = std::filesystem;
using ProgramSupport::GameProgramTest;
using ProgramSupport::ReadText;
using ProgramSupport::Result;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

using Change = std::function<void(const fs::path& content)>;

// The lambda copies the file name, pointer and value, so a row of the table can hold the change
// long after these arguments are gone. Nothing is touched until the test calls it with the folder
// of its own content copy.
Change Set(std::string file, std::string pointer, nlohmann::json value) {
    return [=](const fs::path& content) { ProgramSupport::Mutate(content / file, pointer, value); };
}
// Opening the stream truncates the file, so the text replaces all of it. The stream is a temporary
// that closes at the end of the statement, so the bytes are on disk before the program starts.
Change Text(std::string file, std::string text) {
    return [=](const fs::path& content) { std::ofstream(content / file) << text; };
}
// A path that does not exist makes fs::remove return false without throwing, so a mistyped name
// here shows up only as a missing message in the run's output.
Change Remove(std::string file) {
    return [=](const fs::path& content) { fs::remove(content / file); };
}
// Renames the key at the pointer, keeping its value.
Change Rename(std::string file, std::string pointer, std::string name) {
    // The pointer must lead to a member of an object, not to the root or an array entry: the
    // parent is indexed by the new name and the old key is erased by name. For
    // ".../components/1/_ladder" the parent is component 1 and the erased key "_ladder".
    return [=](const fs::path& content) {
        nlohmann::json j = nlohmann::json::parse(ReadText(content / file));
        const nlohmann::json::json_pointer at(pointer);
        // The value is stored under the new name before the old key goes, because it is read from
        // that old key.
        j[at.parent_pointer()][name] = j[at];
        j[at.parent_pointer()].erase(at.back());
        std::ofstream(content / file) << j.dump(1);
    };
}

// One row of the table. The last two fields have defaults, so most rows stop after the message; a
// row that needs its own play must also spell out the status before it, as NegativeBoxSizeInALevel
// does with 1.
struct Fault {
    // Used as the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, or GoogleTest rejects it.
    const char* name;
    Change change;
    // A fragment looked for anywhere in the error output, so a row may leave out the start or the
    // end of the full message.
    const char* message;
    // Rows that only draw a warning set this to 0: their run must still complete its level.
    int status = 1;
    // Enough play for the fault to be met.
    const char* play = "--complete-levels 4 --frames 6000";
};

// What the content's own files hold is theirs to change: a pointer here that no longer finds its
// field fails the mutation, not the program.
const Fault Faults[] = {
    {"MemberOfUnknownTypeInACharacter", Set("Characters/Enemy.json", "/assets/2/$type", "Nope.Unknown"),
     "Characters/Enemy.json: /assets/1/_members/0: the asset enemy-right-arm-bones is of a type this program "
     "does not know; the reference reads as none"},
    {"MemberOfUnknownTypeInTheProgress", Set("MVVM/LevelProgress.json", "/assets/1/$type", "Nope.Unknown"),
     "MVVM/LevelProgress.json: /assets/0/_members/0: the asset levelprogress-next-level-guid is of a type"},
    {"MemberOfNoTypeInTheAudioModel", Set("Audio/AudioModel.json", "/assets/2/$type", ""),
     "Audio/AudioManager.json: /_settings/0/channelEnabled/_property: the asset audio-music-enabled is of a "
     "type"},
    {"BossStateClipThatIsMissing",
     Set("Characters/Boss.json", "/assets/2/layers/0/states/5/clip", "missing-clip-guid"),
     "Characters/Boss.json: /assets/3/root/overrides/0/_controller: the asset boss-controller did not load"},
    {"BadEnumInABossCondition",
     Set("Characters/Boss.json", "/assets/2/layers/0/states/0/transitions/0/conditions/0/mode", "Sometimes"),
     "conditions/0/mode: \"Sometimes\" is not a value of Engine.ConditionMode"},
    {"PooledTemplateThatIsMissing",
     Set("Rope/RopePools.json", "/assets/0/_elementPrefab", {{"$asset", "no-such-template"}}),
     "Rope/RopePools.json: /assets/0/_elementPrefab: no asset with GUID no-such-template"},
    {"PooledTemplateOfTheWrongKind",
     Set("Rope/RopePools.json", "/assets/0/_elementPrefab", {{"$asset", "rope-pools"}}),
     "Rope/RopePools.json: /assets/0/_elementPrefab: \"rope-pools\" is a "
     "Tavrin.Pooling.Runtime.PoolObjectsContainer, "
     "not a Engine.Component"},
    {"FixedStepOfAGigasecond", Set("Project.json", "/fixedDeltaTime", 1e9),
     "Project.json: /fixedDeltaTime: the fixed time step fixedDeltaTime must be from 0.0001 to 1 seconds"},
    {"FixedStepOfANanosecond", Set("Project.json", "/fixedDeltaTime", 1e-9),
     "Project.json: /fixedDeltaTime: the fixed time step fixedDeltaTime must be from 0.0001 to 1 seconds"},
    {"MalformedWeapons", Text("Items/Weapons.json", "{ \"assets\": [ {"),
     "Items/Weapons.json: malformed JSON"},
    {"MalformedHands", Text("Items/Hands.json", "{ \"assets\": [ {"), "Items/Hands.json: malformed JSON"},
    {"MalformedCatalogue", Text("Items/Catalogue.json", "{ \"assets\": [ {"),
     "Items/Catalogue.json: malformed JSON"},
    {"NoSaveSystemSettings", Remove("ProjectSettings/SaveSystem.json"), "No save system started"},
    {"NegativeMass", Set("Level/Props/Explosives.json", "/assets/0/root/components/0/mass", -5),
     "Level/Props/Explosives.json: /assets/0/root/components/0/mass: \"mass\" must be 1e-07 or more, not -5"},
    {"NegativeBoxSize",
     Set("Level/Props/Explosives.json", "/assets/1/root/children/0/components/0/size", {0.6, -0.2, 0.6}),
     "/assets/1/root/children/0/components/0/size: \"size\" must be 0 or more, not [0.6,-0.2,0.6]"},
    {"NegativeBoxSizeInALevel", Set("Scenes/Level1.json", "/objects/1/components/0/size", {-1, 1, 1}),
     "Scenes/Level1.json: /objects/1/components/0/size: \"size\" must be 0 or more", 1,
     "--complete-levels 1"},
    {"MemberOfTheWrongKind",
     Set("Level/Finish/HelicopterFinish.json", "/assets/1/root/components/0/_gameEvents/_playerDied",
         "levelprogress-completed-levels-count"),
     "_playerDied: the member levelprogress-completed-levels-count is a "
     "Tavrin.MVVM.Runtime.Members.IntProperty, "
     "which a Tavrin.MVVM.Runtime.Event cannot refer to"},
    // Warnings only: the load goes on, as stored content may carry fields a later version dropped.
    {"MisspeltField",
     Rename("Level/Finish/HelicopterFinish.json", "/assets/1/root/components/1/_ladder", "_lAdder"),
     "components/1/_lAdder: \"Game.Scripts.Runtime.Level.Finish.FinishHelicopterPattern\" has no field "
     "\"_lAdder\" (the nearest is \"_ladder\")",
     0, "--complete-levels 1"},
    {"UnknownField", Set("Level/Props/Explosives.json", "/assets/0/root/components/0/bounciness", 2),
     "components/0/bounciness: \"Engine.Rigidbody\" has no field \"bounciness\"", 0, "--complete-levels 1"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Fault.
// Without it a failing case would print the struct as raw bytes.
void PrintTo(const Fault& fault, std::ostream* os) {
    *os << fault.name;
}

class ContentFaultTest : public GameProgramTest, public ::testing::WithParamInterface<Fault> {};

// Applies one row to a private copy of the content, plays that copy and checks the status, the
// message and the saves left behind. The change must come before the run, since the program is a
// separate process that sees only the files.
TEST_P(ContentFaultTest, EndsTheRunWithTheErrorAndLeavesSavesThatRead) {
    const Fault& fault = GetParam();
    const fs::path content = CopyContent();
    fault.change(content);
    const Result r = Run(PlayCopy(content, fault.play));
    EXPECT_EQ(r.status, fault.status) << r.err;
    EXPECT_THAT(r.err, HasSubstr(fault.message));
    // Rows that expect status 0 are warnings, so the error tag is asked for only when the run is
    // meant to fail.
    if (fault.status != 0) {
        EXPECT_THAT(r.err, HasSubstr("[Error]"));
    }
    // Checked for warnings as well as errors: bad content has to come out as a reported message,
    // not as an exception that reached the log.
    EXPECT_THAT(r.err, Not(HasSubstr("[Exception]")));
    EXPECT_THAT(UnreadableSaves(), IsEmpty());
}

// Each row becomes its own test, for example
// Table/ContentFaultTest.EndsTheRunWithTheErrorAndLeavesSavesThatRead/NegativeMass, so a single
// fault can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Table, ContentFaultTest, ::testing::ValuesIn(Faults),
                         [](const ::testing::TestParamInfo<Fault>& info) {
                             return std::string(info.param.name);
                         });

// Opening a named pipe for reading blocks until something opens it for writing, and nothing here
// ever does. A program that opened the file before checking its kind would hang instead of ending
// with status 1.
TEST_F(GameProgramTest, APipeInPlaceOfAContentFileIsOneErrorNamingItWithoutWaitingOnIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"Project.json", "Project.json: is a pipe, not a file"},
        {"Items/Hands.json", "Items/Hands.json: is a pipe, not a file"},
        {"Scenes/Level2.json", "Scenes/Level2.json: is a pipe, not a file"},
    };
    for (const auto& [file, message] : cases) {
        SCOPED_TRACE(file);
        const fs::path content = CopyContent();
        // mkfifo fails when the name is already taken, so the regular file has to go first.
        fs::remove(content / file);
        ASSERT_EQ(::mkfifo((content / file).c_str(), 0600), 0);
        const Result r = Run(PlayCopy(content, "--quiet --complete-levels 2 --frames 6000"));
        EXPECT_EQ(r.status, 1);
        EXPECT_THAT(r.err, HasSubstr(message));
        EXPECT_THAT(UnreadableSaves(), IsEmpty());
        // Drops the copy with its pipe, so the next case has only its own file replaced.
        fs::remove_all(content);
    }
}

// Far past anything a level holds; each is refused at load, naming the file and the place.
TEST_F(GameProgramTest, ContentPastTheLimitsOfALevelIsRefusedAtLoad) {
    // Turns an edit of the parsed Level1 scene into a change of the content folder. The inner
    // lambda captures the edit by value, because the parameter is a reference to a temporary that
    // is gone once this call returns.
    auto level = [](const std::function<void(nlohmann::json&)>& grow) {
        return [grow](const fs::path& content) {
            const fs::path file = content / "Scenes" / "Level1.json";
            nlohmann::json j = nlohmann::json::parse(ReadText(file));
            grow(j);
            std::ofstream(file) << j.dump();
        };
    };
    // The cases below capture this by reference, so it must be declared before them and outlive
    // the loop that runs them.
    const nlohmann::json body = {{"$type", "Engine.Rigidbody"}};
    const std::pair<Change, const char*> cases[] = {
        {level([&](nlohmann::json& j) {
             // This object already has four components, which is why the expected total is 200004
             // and why the single body added in the next case is reported at index 4.
             auto& components = j["objects"][2]["components"];
             for (int i = 0; i < 200000; ++i) {
                 components.push_back(body);
             }
         }),
         "Scenes/Level1.json: /objects/2/components: 200004 components on one object, more than the 256"},
        {level([&](nlohmann::json& j) { j["objects"][2]["components"].push_back(body); }),
         "Scenes/Level1.json: /objects/2/components/4/$type: a second \"Engine.Rigidbody\" on one object"},
        {level([&](nlohmann::json& j) {
             // Each body sits on an object of its own, so neither the limit per object nor the
             // rule against a second body is met first; only the total for the file, 600 against
             // 512, is exceeded.
             for (int i = 0; i < 600; ++i) {
                 j["objects"].push_back({{"name", "Body"}, {"components", {body}}});
             }
         }),
         "more than 512 Engine.Rigidbody components in one file"},
        {[](const fs::path& content) {
             const fs::path file = content / "Characters" / "HumanoidAnimations.json";
             nlohmann::json j = nlohmann::json::parse(ReadText(file));
             auto& bones = j["assets"][0]["bones"];
             // A copy, not a reference, since the array it comes from is replaced on the next
             // line.
             const nlohmann::json one = bones[0];
             // Starting from an empty list makes the count exactly 70000, whatever number of bones
             // the shipped file has.
             bones = nlohmann::json::array();
             for (int i = 0; i < 70000; ++i) {
                 bones.push_back(one);
             }
             std::ofstream(file) << j.dump();
         },
         "Characters/HumanoidAnimations.json: /assets/0/bones: a list of 70000 entries, more than the 65536"},
    };
    for (const auto& [change, message] : cases) {
        SCOPED_TRACE(message);
        const fs::path content = CopyContent();
        change(content);
        const Result r = Run(PlayCopy(content, "--quiet --complete-levels 1 --frames 6000"));
        EXPECT_EQ(r.status, 1);
        EXPECT_THAT(r.err, HasSubstr(message));
        EXPECT_THAT(UnreadableSaves(), IsEmpty());
        fs::remove_all(content);
    }
}

} // namespace
