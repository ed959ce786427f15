// The game program as a player or a build script runs it: options, messages and exit status.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gmock/gmock.h>

#include "ProgramSupport.h"

namespace {

namespace fs = std::filesystem;
using ProgramSupport::GameProgramTest;
using ProgramSupport::ReadText;
using ProgramSupport::Result;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The largest input script the program reads.
constexpr std::size_t InputScriptLimit = std::size_t{1} << 20;

} // namespace

// Help counts as a success: its text goes to standard output and the error stream stays empty.
TEST_F(GameProgramTest, HelpPrintsEveryOptionWithItsDefaultAndWhereSavesGo) {
    const Result r = Run("--help");
    EXPECT_EQ(r.status, 0);
    for (const char* option :
         {"--content DIR", "--storage DIR", "--frames N", "--step SECONDS", "--complete-levels N", "--seed N",
          "--sdk-calls FILE", "--quiet", "--help", "default: Content", "default: 3000", "default: 12345",
          "~/.local/share/RopeGame", "saves/save/"}) {
        EXPECT_THAT(r.out, HasSubstr(option));
    }
    EXPECT_EQ(r.err, "");
}

TEST_F(GameProgramTest, ABadCommandLineNamesTheArgumentAndExitsWithTwo) {
    // The cases separate text that does not parse from values out of range: "--frames -3" is a
    // number and is told it must be above 0, while "--seed -1" is no whole number at all.
    // 4294967296 is two to the power 32, one more than an unsigned 32-bit seed can hold. The
    // quoted '' arrives as an empty argument.
    const std::pair<const char*, const char*> cases[] = {
        {"--frames 2x", "--frames: '2x' is not a whole number"},
        {"--complete-levels 2x", "--complete-levels: '2x' is not a whole number"},
        {"--complete-levels ''", "--complete-levels: '' is not a whole number"},
        {"--step 0.5s", "--step: '0.5s' is not a number"},
        {"--step 0", "--step: must be above 0 seconds"},
        {"--frames -3", "--frames: must be above 0"},
        {"--frames", "--frames needs a value"},
        {"--seed -1", "--seed: '-1' is not a whole number"},
        {"--seed 4294967296", "--seed: '4294967296' is not a whole number"},
        {"--loud", "unknown option '--loud'"},
        {"--sdk-calls", "--sdk-calls needs a value"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(args);
        const Result r = Run(Play(args));
        // Status 2 is kept for a command line that cannot be used; a run that starts and then
        // fails gives 1.
        EXPECT_EQ(r.status, 2);
        EXPECT_THAT(r.err, HasSubstr(message));
    }
}

TEST_F(GameProgramTest, AMissingContentFolderGivesOneErrorNamingIt) {
    const fs::path missing = dir / "no-such-content";
    const Result r =
        Run("--quiet --content '" + missing.string() + "' --storage '" + storage().string() + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("The content folder " + missing.string() + " does not exist"));
    // The missing folder must be the one thing reported, without a follow-on complaint about what
    // would have been read from it.
    EXPECT_THAT(r.err, Not(HasSubstr("build list")));
    EXPECT_EQ(r.out, "");
}

// Quiet means both streams stay empty on success, so the second, louder run is needed to show that
// completions are otherwise reported.
TEST_F(GameProgramTest, QuietPlaysWithoutAWordAndCompletesLevels) {
    const Result r = Run(Play("--quiet --complete-levels 2"));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    // Not quiet, the same run reports its completions and its closing save.
    const Result loud = Run(Play("--complete-levels 1"));
    EXPECT_EQ(loud.status, 0) << loud.err;
    // The count belongs to the run, not to the saved progress: it reads 1 of 1 although the run
    // before it already completed two levels.
    EXPECT_THAT(loud.err, HasSubstr("(1 of 1)"));
}

// Only Level2 is broken, so Level1 is still won first and the run stops after 1 of the 3
// completions asked for.
TEST_F(GameProgramTest, ALevelThatCannotBeLoadedStopsTheRunNamingItAndTheCompletionsMade) {
    const fs::path content = CopyContent();
    std::ofstream(content / "Scenes" / "Level2.json") << "{ not a scene";
    const Result r = Run("--quiet --content '" + content.string() + "' --storage '" + storage().string() +
                         "' --frames 100000 --complete-levels 3");
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("Level2 could not be loaded within"));
    EXPECT_THAT(r.err, HasSubstr("stopping after 1 of 3 completions"));
}

TEST_F(GameProgramTest, ALevelThatIsNotEndedStopsTheRunNamingTheLevelAndItsSection) {
    // The second level waits for ever once its first section is cleared.
    const fs::path content = CopyContent();
    // The replacement needs this exact text in the shipped scene. The assertion stops the test if
    // it is no longer there, rather than playing an unchanged level that would be won.
    ASSERT_TRUE(
        Replace(content / "Scenes" / "Level2.json", "\"_finishDelay\": 0.5", "\"_finishDelay\": 100000"));
    const Result r = Run("--quiet --content '" + content.string() + "' --storage '" + storage().string() +
                         "' --frames 100000 --complete-levels 3");
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("The level Level2 was not won within"));
    // No enemies are left, yet the level has not ended: the message has to show that the run was
    // stuck on the finish delay and not on a fight.
    EXPECT_THAT(r.err, HasSubstr("(section Section0, enemies left: none)"));
    EXPECT_THAT(r.err, HasSubstr("stopping after 1 of 3 completions"));
}

// With one point of health the player dies often, but how the fights go is not fixed here, so the
// test accepts either ending: all four levels won with status 0, or status 1 with the level that
// was given up. The messages about the death, the declined revive and the second attempt must
// appear in both.
TEST_F(GameProgramTest,
       APlayerWhomAnyHitKillsDeclinesTheReviveAndEachFailedLevelIsPlayedAgainUntilWonOrGivenUp) {
    const fs::path content = CopyContent();
    ASSERT_TRUE(Replace(content / "Characters" / "Player.json", "\"_maxHealth\": 100", "\"_maxHealth\": 1"));
    const Result r = Run("--content '" + content.string() + "' --storage '" + storage().string() +
                         "' --frames 30000 --complete-levels 4");
    EXPECT_THAT(r.err, HasSubstr("Death: the player by "));
    EXPECT_THAT(r.err, HasSubstr("showing the revive offer"));
    EXPECT_THAT(r.err, HasSubstr("Tapped \"no thanks\" on the revive offer"));
    EXPECT_THAT(r.err, HasSubstr("tapped the fail menu's reload button"));
    EXPECT_THAT(r.err, HasSubstr("(attempt 2)"));
    // Running out of frames would be a third ending that says nothing about the retry logic, so it
    // is ruled out before the status is looked at.
    EXPECT_THAT(r.err, Not(HasSubstr("The frames ran out")));
    if (r.status == 0) {
        EXPECT_THAT(r.err, HasSubstr("Summary: 4 of 4 levels won"));
    } else {
        EXPECT_EQ(r.status, 1);
        EXPECT_THAT(r.err,
                    testing::ContainsRegex("The level Level[1-4] was (failed 3 times|not won within)"));
    }
}

// The completions a run reports, in order.
std::vector<std::string> Completions(const std::string& err) {
    std::vector<std::string> out;
    for (std::size_t at = err.find("Completed "); at != std::string::npos;
         at = err.find("Completed ", at + 1)) {
        // Takes the text from the match to the end of its line, without the newline. On a last
        // line with no newline, find returns npos and the length is still larger than what
        // remains, so substr stops at the end of the text.
        out.push_back(err.substr(at, err.find('\n', at) - at));
    }
    return out;
}

// The search resumes one character after each match, so overlapping matches count separately: "aa"
// occurs twice in "aaa". The fragments counted below cannot overlap themselves.
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// Four levels are shipped, so the fifth completion shows the chain going back to Level1. That also
// leaves the saved progress pointing at Level2, where the second run has to begin.
TEST_F(GameProgramTest, AFreshStoragePlaysEveryShippedLevelThenTheFirstAgainAndASecondRunContinues) {
    const Result first = Run(Play("--complete-levels 5 --frames 20000"));
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_THAT(first.err, Not(HasSubstr("[Error]")));
    // What the levels place shows in the log: enemies that hit back, kills slowing time, a fade over
    // every load.
    EXPECT_THAT(first.err, HasSubstr("Hit: the player by "));
    EXPECT_THAT(first.err, HasSubstr("Slow motion: started by kill 1"));
    // Comparing the two counts checks that every load's fade was also taken away again; the next
    // line then fixes the number at five, one for each level played.
    EXPECT_EQ(Count(first.err, "Fade screen: hidden"), Count(first.err, "After level load ("));
    EXPECT_EQ(Count(first.err, "After level load ("), 5u);
    EXPECT_THAT(Completions(first.err),
                ElementsAre(HasSubstr("Completed Level1 (1 of 5)"), HasSubstr("Completed Level2 (2 of 5)"),
                            HasSubstr("Completed Level3 (3 of 5)"), HasSubstr("Completed Level4 (4 of 5)"),
                            HasSubstr("Completed Level1 (5 of 5)")));
    // The same folder again: the saved progress starts the run at the level after the last one won.
    const Result second = Run(Play("--complete-levels 4 --frames 20000"));
    // The second run completes Level2 to Level4 and then Level1, with its own count starting from
    // 1 again.
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_THAT(Completions(second.err),
                ElementsAre(HasSubstr("Completed Level2 (1 of 4)"), HasSubstr("Completed Level3 (2 of 4)"),
                            HasSubstr("Completed Level4 (3 of 4)"), HasSubstr("Completed Level1 (4 of 4)")));
}

// Removes the passage from Level4 back to Level1, so a run that asks for five completions has
// nowhere to go after the fourth. That is an error with status 1, even though every level was won.
TEST_F(GameProgramTest, AChainThatDoesNotReturnToItsFirstLevelStopsTheRunAfterItsLast) {
    const fs::path content = CopyContent();
    const fs::path graphs = content / "SceneFlow" / "WorldGraphs.json";
    std::string json = ReadText(graphs);
    const std::string loop = R"({"_from": "sceneflow-passage-level4", "_to": "sceneflow-passage-level1"})";
    const auto at = json.find(loop);
    // The passage is matched character for character, spaces included, so a reformatted graph file
    // stops the test here instead of erasing at a position that does not exist.
    ASSERT_NE(at, std::string::npos);
    json.erase(at, loop.size());
    std::ofstream(graphs) << json;
    const Result r = Run("--content '" + content.string() + "' --storage '" + storage().string() +
                         "' --frames 100000 --complete-levels 5");
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("Completed Level4 (4 of 5)"));
    EXPECT_THAT(r.err, HasSubstr("There is no level after Level4; stopping after 4 of 5 completions"));
    // The next start of the game begins again at the first level.
    const Result next = Run("--content '" + content.string() + "' --storage '" + storage().string() +
                            "' --frames 100000 --complete-levels 1");
    // The same storage is used again, so this also shows that progress saved at the end of the
    // chain leaves a game that can still be started.
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_THAT(next.err, HasSubstr("Completed Level1 (1 of 1)"));
}

TEST_F(GameProgramTest, FramesRunningOutBeforeTheCompletionsAreMadeIsAnError) {
    // Two frames are too few to win anything, which makes the count in the message 0 of 1.
    const Result r = Run(Play("--quiet --frames 2 --complete-levels 1"));
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("The frames ran out after 0 of 1 completions"));
}

TEST_F(GameProgramTest, ASaveThatCannotBeWrittenFailsTheRunAndIsNotListedAsSaved) {
    // Something other than a file where the container's save lies.
    fs::create_directories(storage() / "saves" / "save" / "STATIC_CONTAINER.save" / "inside");
    // A folder lies where the save file should go, and a file cannot be renamed over a folder or
    // opened for writing in its place. The folder inside it keeps it from being removed as an
    // empty one.
    const Result r = Run(Play("--frames 10"));
    EXPECT_EQ(r.status, 1);
    // The list may be logged more than once during a run; the last one belongs to the closing
    // save, so the check covers only the text from there on.
    const auto closing = r.err.rfind("Next Saves is saved:");
    ASSERT_NE(closing, std::string::npos) << r.err;
    EXPECT_THAT(r.err.substr(closing), Not(HasSubstr("STATIC_CONTAINER")));
    EXPECT_THAT(r.err, HasSubstr("STATIC_CONTAINER could not be saved"));
    // The failed save must leave what was in its way untouched.
    EXPECT_TRUE(fs::is_directory(storage() / "saves" / "save" / "STATIC_CONTAINER.save" / "inside"));
}

TEST_F(GameProgramTest, AnInputScriptThatCannotBePlayedStopsTheRunBeforeItsFirstFrameNamingWhere) {
    // One byte over the limit and made only of blank lines, which a script may contain, so its
    // size is the only thing to refuse.
    std::ofstream(dir / "big.txt") << std::string(InputScriptLimit + 1, '\n');
    fs::create_directories(dir / "folder.txt");
    // Nothing ever writes to this pipe, so the program has to look at the kind of file before it
    // opens it for reading, or it would wait here for ever.
    ASSERT_EQ(::mkfifo((dir / "pipe.txt").c_str(), 0600), 0);
    struct Case {
        const char* file;
        const char* text; // nullptr: the file is made above, or not at all
        // Starts with the file's name, because the check below joins it to the folder to get the
        // full path that the program prints.
        const char* message;
    };
    const Case cases[] = {
        {"verb.txt", "0 down 1 2\n# then\n3 jump 1 2\n", "verb.txt:3: 'jump' is not down, move or up"},
        {"no-verb.txt", "\n7\n", "no-verb.txt:2: missing down, move or up after the frame"},
        {"no-y.txt", "0 down 1\n", "no-y.txt:1: missing the y coordinate"},
        {"word.txt", "0 move 1 abc\n", "word.txt:1: the y coordinate 'abc' is not a number"},
        {"glued.txt", "0 move 1x 2\n", "glued.txt:1: the x coordinate '1x' is not a number"},
        {"extra.txt", "0 up 1 2 3\n", "extra.txt:1: unexpected '3' after the y coordinate"},
        {"negative.txt", "-1 down 1 2\n", "negative.txt:1: the frame '-1' is below 0"},
        {"very-negative.txt", "-99999999999999999999 down 1 2\n",
         "very-negative.txt:1: the frame '-99999999999999999999' is below 0"},
        {"fraction.txt", "1.5 down 1 2\n", "fraction.txt:1: the frame '1.5' is not a whole number"},
        {"huge.txt", "99999999999999999999 up 1 2\n",
         "huge.txt:1: the frame '99999999999999999999' is too large"},
        {"back.txt", "4 down 1 2\n\n2 up 1 2\n",
         "back.txt:3: the frame 2 is before frame 4 on line 1; frames may not go backwards"},
        {"nan.txt", "0 down nan 2\n", "nan.txt:1: the x coordinate 'nan' is not a finite number"},
        {"inf.txt", "0 down 1 -inf\n", "inf.txt:1: the y coordinate '-inf' is not a finite number"},
        {"range.txt", "0 down 1e39 0\n", "range.txt:1: the x coordinate '1e39' is out of range"},
        {"crlf.txt", "0 down 1 2\r\n0 jump 1 2\r\n", "crlf.txt:2: 'jump' is not down, move or up"},
        {"missing.txt", nullptr, "missing.txt: cannot be opened (No such file or directory)"},
        {"folder.txt", nullptr, "folder.txt: is a folder, not a file"},
        {"pipe.txt", nullptr, "pipe.txt: is not a regular file"},
        {"big.txt", nullptr, "big.txt: is larger than 1 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path file = dir / c.file;
        // Cases without text use what was made above, or in the case of missing.txt nothing, so no
        // file may be written for them.
        if (c.text) {
            std::ofstream(file, std::ios::binary) << c.text;
        }
        const Result r = Run(Play("--frames 5 --input '" + file.string() + "'"));
        EXPECT_EQ(r.status, 2);
        // The whole error output is compared, not a fragment: one message and the pointer to the
        // help, with no trace of a game that had begun to play.
        EXPECT_EQ(r.err, "RopeGame: --input " + (dir / c.message).string() + "\n(see RopeGame --help)\n");
        EXPECT_EQ(r.out, "");
    }
}

// The script also covers what must be accepted: a comment line, a comment after an event, and an
// event at frame 50 that a run of 5 frames never reaches. None of them may draw a message.
TEST_F(GameProgramTest, AnInputScriptIsPlayedAndHelpSaysWhenItsEventsArrive) {
    std::ofstream(dir / "session.txt") << "# press, drag and let go\n"
                                          "0 down 100 200\n"
                                          "1 move 120 210\n"
                                          "2 up 120 210 # let go\n"
                                          "50 down 1 1\n";
    const Result r = Run(Play("--quiet --frames 5 --input '" + (dir / "session.txt").string() + "'"));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const Result help = Run("--help");
    for (const char* text :
         {"--input FILE", "<frame> down|move|up <x> <y>", "before frame <frame> is stepped"}) {
        EXPECT_THAT(help.out, HasSubstr(text));
    }
}

TEST_F(GameProgramTest, AScriptedStartPressAndOneReleaseOnTheFirstEnemyHangOneRopeInLevel1) {
    // The data folder is a string literal from the build, joined to the file name at compile time,
    // so the test does not depend on the working directory.
    const Result r = Run(Play("--frames 300 --input '" TV_TEST_DATA_DIR "/Input/Level1OneShot.txt'"));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.err, HasSubstr("Level started (Level1)"));
    EXPECT_THAT(r.err, HasSubstr("Shot 1: Enemy0 (Spine) -> the gun"));
    // One release must give one shot; a second would mean that the same release was acted on twice
    // or that the press itself fired.
    EXPECT_THAT(r.err, Not(HasSubstr("Shot 2:")));
    EXPECT_THAT(r.err, Not(HasSubstr("[Error]")));
}

// The value of the "Run hash" line a run logs at exit; empty when there is none.
std::string RunHashOf(const std::string& err) {
    const std::string tag = "Run hash ";
    const auto at = err.find(tag);
    // The 17 stands for 16 digits and the newline after them. With the nine characters of the tag
    // found at 100, the text must hold at least 126 characters, or the reads below would pass its
    // end.
    if (at == std::string::npos || at + tag.size() + 17 > err.size()) {
        return {};
    }
    const std::string hash = err.substr(at + tag.size(), 16);
    const bool hex = hash.find_first_not_of("0123456789abcdef") == std::string::npos;
    // Requiring the newline right after the digits rejects a longer value, which would otherwise
    // be cut to its first 16 digits and accepted.
    return hex && err[at + tag.size() + 16] == '\n' ? hash : std::string();
}

TEST_F(GameProgramTest, TheSameSeedAndInputOnFreshStorageGiveTheSameRunHash) {
    // Counts across both seeds, so the four runs use fresh-0 to fresh-3 and none starts from
    // progress that another has saved.
    int fresh = 0;
    for (const std::string seed : {"", "--seed 7 "}) {
        SCOPED_TRACE(seed.empty() ? "the default seed" : seed);
        std::string hashes[2];
        for (std::string& hash : hashes) {
            const fs::path folder = dir / ("fresh-" + std::to_string(fresh++));
            fs::create_directories(folder);
            const Result r = Run("--content '" TV_CONTENT_DIR "' --storage '" + folder.string() + "' " +
                                 seed + "--complete-levels 1");
            ASSERT_EQ(r.status, 0) << r.err;
            EXPECT_THAT(r.err, HasSubstr("Completed Level1 (1 of 1)"));
            hash = RunHashOf(r.err);
            // Two runs that logged no hash would both give an empty string and compare as equal,
            // so an empty one ends the test here.
            ASSERT_NE(hash, "") << r.err;
            // Logged once the closing save has written the files it covers.
            EXPECT_GT(r.err.find("Run hash"), r.err.rfind("Next Saves is saved:"));
        }
        // Only runs with the same seed are compared; nothing is claimed about how the hashes of
        // the two seeds relate.
        EXPECT_EQ(hashes[0], hashes[1]);
    }
}

namespace {

// The index of the first line at or after `from` that is the text, or the line count.
std::size_t Find(const std::vector<std::string>& lines, const std::string& text, std::size_t from = 0) {
    // A start at or past the end skips the loop and gives the line count, so a caller can pass the
    // position after the last line.
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (lines[i] == text) {
            return i;
        }
    }
    return lines.size();
}

// Splits on newlines and drops them; a newline at the very end adds no empty last line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace

// Each case is the remote interstitial rules the run receives and what its level ends show.
TEST_F(GameProgramTest, SdkCallsHoldTheAdLocksUntilTheFirstLevelAndTheLevelEndInterstitials) {
    struct Case {
        const char* name;
        const char* rules; // null: the shipped text
        // The exact number of level-end interstitials over the four completions. In the shipped
        // case the first three are refused and the fourth is shown; with the long cooldown the
        // first is shown and the later ones are refused.
        int shown;
        const char* refusal; // a fragment of a logged refusal, or null
        const char* error;   // a fragment of a logged error, or null
    };
    const Case cases[] = {
        {"shipped: the first three levels are below the first interstitial level", nullptr, 1,
         "Level end: Interstitial refused by the level rule", nullptr},
        {"from the first level with a long cooldown", "0,1000,level_end", 1,
         "Level end: Interstitial refused by the cooldown rule", nullptr},
        {"a malformed text keeps the property's own rules", "abc", 1, nullptr, "cannot parse \"abc\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both folders are cleared for each case: an edited rule text must not reach the next
        // case, and saved progress would make its run begin at a later level.
        fs::remove_all(dir / "Content");
        fs::remove_all(storage());
        const fs::path content = CopyContent();
        if (c.rules) {
            ASSERT_TRUE(
                Replace(content / "Sdk" / "RemoteConfig.json", "3,45.5,level_end|level_fail", c.rules));
        }
        const fs::path calls = dir / "calls.txt";
        const Result r =
            Run(PlayCopy(content, "--complete-levels 4 --frames 30000 --sdk-calls '" + calls.string() + "'"));
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<std::string> lines = Lines(ReadText(calls));
        for (const std::string& line : lines) {
            // Every line must begin with one of these names, so output from any other source in
            // the calls file fails the test.
            EXPECT_THAT(line,
                        ::testing::AnyOf(
                            ::testing::StartsWith("Advertising "), ::testing::StartsWith("PublisherSdk "),
                            ::testing::StartsWith("GameAnalyticsSdk "), ::testing::StartsWith("AppOpen "),
                            ::testing::StartsWith("Mediation "), ::testing::StartsWith("AudioAds ")));
        }
        // From here the position moves forward only: each expected call is searched for after the
        // one before it. Other calls may lie between them, but a call that comes too early is not
        // found.
        std::size_t at = Find(lines, "PublisherSdk Initialized");
        for (const char* next : {"Advertising LockAd 1 first_level", "Advertising LockAd 2 first_level",
                                 "Advertising LockAd 4 first_level", "Advertising UnlockAd 1 first_level",
                                 "Advertising UnlockAd 2 first_level", "Advertising UnlockAd 4 first_level",
                                 "Advertising DisplayBanner main_banner"}) {
            SCOPED_TRACE(next);
            // A call that was not found leaves the position at the line count, so this stops the
            // test rather than reporting every later call as missing too.
            ASSERT_LT(at, lines.size());
            at = Find(lines, next, at + 1);
            EXPECT_LT(at, lines.size()) << "in this order, after the SDK's start";
        }
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Advertising ShowInterstitialVideo level_end"),
                  c.shown);
        if (c.refusal) {
            EXPECT_THAT(r.err, HasSubstr(c.refusal));
        }
        if (c.error) {
            EXPECT_THAT(r.err, HasSubstr(c.error));
        }
        // Leaving out the first letter catches the word with either a capital or a small one.
        EXPECT_THAT(r.err, Not(HasSubstr("xception")));
    }
}

// The folder is never created, so the file cannot be opened. The option itself is well formed, so
// this is a failed run with status 1 and not a bad command line with status 2.
TEST_F(GameProgramTest, AnSdkCallsFileThatCannotBeWrittenFailsTheRunNamingIt) {
    const Result r =
        Run(Play("--quiet --frames 5 --sdk-calls '" + (dir / "no-such-folder" / "calls.txt").string() + "'"));
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("--sdk-calls: could not write"));
}
