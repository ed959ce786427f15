// The game program: boots the engine from the content folder and runs it headless at a fixed frame
// step until a frame limit or until the content asks to quit.
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/StandInCalls.h"
#include "DebugDriver.h"
#include "Engine/Engine.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/SaveSystem.h"
#include "InputScript.h"
#include "LevelCompleter.h"
#include "RunHash.h"
#include "ShotLog.h"

namespace {

// Printed as it stands by --help. The defaults quoted in it are typed by hand, so a new start
// value in main, or a new Engine::Random::DefaultSeed, leaves this text behind unless it is edited
// too.
constexpr const char* Help = R"(usage: RopeGame [options]

Runs the game headless from a content folder.

  --content DIR          the content folder to play (default: Content)
  --storage DIR          the folder that holds the save files (default: $XDG_DATA_HOME/RopeGame,
                         else ~/.local/share/RopeGame); saves go to DIR/saves/save/
  --frames N             stop after N frames (default: 3000)
  --step SECONDS         game time per frame (default: 0.016667, one sixtieth)
  --complete-levels N    play N levels to their win, one after another, then quit: the autoplay
                         taps each level's start control and shoots ropes through the input, as a
                         player would, freeing the hostages and tying the enemies to the props
                         and to each other; it logs each shot, each death and each hit on the
                         player; a failed level is played again through the fail screen, and a
                         level failed 3 times stops the run (default: 0, play on)
  --input FILE           play the pointer input scripted in FILE, one event a line:
                         <frame> down|move|up <x> <y>
                         frame counts the run's frames from 0: the event is pushed into the input
                         queue before frame <frame> is stepped, so that frame sees it (events of
                         frames the run does not reach are not played); x y are screen pixels
                         from the bottom-left; down, move, up press, move, release pointer button
                         0; frames may not go backwards; blank lines and '#' comments are
                         skipped; at most 1 MiB (default: no script)
  --debug ACTIONS        drive the debug panel once the first level has loaded, as a developer would
                         by hand; ACTIONS is a ';'-separated list run in order: <tab> opens the
                         panel with the multi-touch gesture, selects the tab and logs each of its
                         texts as "Debug <tab>: <text>"; <tab>/<piece>/.../<label> presses the first
                         control labelled (or named) <label> inside the groups or rows whose title
                         or label contains each piece, and logs "Debug: pressed <path>" (a currency
                         button also logs "Debug: <member> = <balance>"); +N waits N frames; an
                         unknown tab or control is an error (exit 1) (default: none)
  --seed N               seed of the game's random draws, 0 to 4294967295 (default: 12345)
  --sdk-calls FILE        at exit, write to FILE what the vendor SDK stand-ins were asked and
                         raised, in the order it happened, one line each, prefixed with the
                         stand-in's name (e.g. "Advertising IsAdAvailable 2 level_end")
                         (default: not written)
  --offline              run without an internet connection (the platform reports it not reachable)
  --revive-once          with --complete-levels: the autoplay kills the player once in its first
                         level and takes the revive offer, tapping its reward button as soon as it
                         can be pressed; an offer that is not paid fails the run
  --quiet                log nothing but errors
  --help                 print this text and exit

Exit status: 0 when the run went as asked; 1 when it hit an error it could not recover from (content
that did not load whole, no save system, a level that could not be played, an exception that escaped
a frame, a save or the --sdk-calls file that could not be written); 2 for a bad command line.
)";

// Ends the process on the spot with exit status 2 and so never returns to the caller, which is why
// ParseNumber and main carry on below a call without an else. std::exit does not unwind main's
// locals; the calls here all come while the options and the input script are read, before main has
// created the runtime, so no loaded scene or pending save is cut off.
[[noreturn]] void BadArgument(const std::string& message) {
    std::cerr << "RopeGame: " << message << "\n(see RopeGame --help)\n";
    std::exit(2);
}

// The whole text must be the number.
template <typename T>
T ParseNumber(const std::string& option, std::string_view text) {
    // The type asked for sets the range: std::from_chars reports a value that does not fit as an
    // error, so a seed of 4294967296 is refused for std::uint32_t, and so is -1, because an
    // unsigned type takes no minus sign.
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // pointer has to be compared as well: "12x" gives 12 with the end at "x" and is refused.
    // Leading blanks and a leading plus sign are refused too.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        BadArgument(fmt::format("{0}: '{1}' is not {2}", option, text,
                                std::is_integral_v<T> ? "a whole number" : "a number"));
    }
    return value;
}

// After start-up: whether the run can be played; when not, the error says why.
bool Playable(const Engine::Runtime& runtime) {
    // Both checks run whatever the first one finds, so a start-up with both faults logs both
    // errors. A false result makes main skip the frame loop but still go through the shutdown and
    // the closing lines.
    bool playable = true;
    if (runtime.ContentFailures() > 0) {
        Engine::Log::Error("The content did not load whole (see above); the run ends after the closing save");
        playable = false;
    }
    if (!Tavrin::Saving::Runtime::SaveSystem::Container()) {
        Engine::Log::Error(
            "No save system started (ProjectSettings/SaveSystem.json is missing or not among the "
            "sub-systems), so no progress would be kept; the run ends");
        playable = false;
    }
    return playable;
}

// Writes one recorded call a line, replacing what the file held before. It reads the lines from a
// system of the runtime, so it has to run before Shutdown. A false result turns the exit status
// into 1 but does not stop the rest of the closing steps.
bool WriteSdkCalls(const std::string& path, Engine::Runtime& runtime) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const std::string& line : runtime.System<Engine::StandInCalls>().Lines()) {
        out << line << '\n';
    }
    // Pushes the buffered text out before the state is tested, since a full disk may show only at
    // this point. A file that could not be opened is caught by the same test: the stream is then
    // already failed and the writes above did nothing.
    out.flush();
    if (!out) {
        Engine::Log::Error(fmt::format("--sdk-calls: could not write '{0}'", path));
        return false;
    }
    return true;
}

} // namespace

// Reads the options and the script first, then applies what start-up may depend on (log,
// reachability, seed), boots, and steps frames. After the loop the order matters: what lives in
// the runtime (poses, recorded calls) is read before Shutdown, what the closing save produces (its
// result, the files) after it. From the loop on, a failure is gathered in one flag instead of
// returning early, so that a failed run still saves, logs its hash and reports.
int main(int argc, char** argv) {
    std::string content = "Content";
    long frames = 3000;
    // With the default of 3000 frames this makes 50 seconds of game time.
    float step = 1.0f / 60.0f;
    long completeLevels = 0;
    bool quiet = false;
    bool offline = false;
    bool reviveOnce = false;
    std::uint32_t seed = Engine::Random::DefaultSeed;
    std::optional<std::string> inputFile;
    std::optional<std::string> sdkCallsFile;
    DebugDriver debug;
    // Options are handled from left to right and a repeated one overwrites the earlier value,
    // except that --storage takes effect at once.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the following argument as the option's value and moves the loop's index past it,
        // so it is not read as an option itself. It is taken whatever it looks like: "--content
        // --quiet" names a folder called "--quiet".
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                BadArgument(fmt::format("{0} needs a value", arg));
            }
            return argv[++i];
        };
        if (arg == "--content") {
            content = next();
        } else if (arg == "--storage") {
            const std::string storage = next();
            // A path that does not exist yet is accepted; an empty one, or one that names
            // something other than a folder, is refused. The error code overloads keep a failing
            // file system query from throwing.
            if (std::error_code ec; storage.empty() || (std::filesystem::exists(storage, ec) &&
                                                        !std::filesystem::is_directory(storage, ec))) {
                BadArgument(fmt::format("--storage: '{0}' is not a folder", storage));
            }
            Engine::Platform::SetPersistentDataPath(storage);
        } else if (arg == "--frames") {
            frames = ParseNumber<long>(arg, next());
            if (frames <= 0) {
                BadArgument("--frames: must be above 0");
            }
        } else if (arg == "--step") {
            step = ParseNumber<float>(arg, next());
            // Written as a negation so that NaN, for which each comparison is false, is refused as
            // well; from_chars reads "nan" and "inf" as valid floats, and the second test stops
            // infinity.
            if (!(step > 0) || !std::isfinite(step)) {
                BadArgument("--step: must be above 0 seconds");
            }
        } else if (arg == "--complete-levels") {
            completeLevels = ParseNumber<long>(arg, next());
            if (completeLevels < 0) {
                BadArgument("--complete-levels: must be 0 or more");
            }
        } else if (arg == "--input") {
            inputFile = next();
        } else if (arg == "--sdk-calls") {
            sdkCallsFile = next();
            if (sdkCallsFile->empty()) {
                BadArgument("--sdk-calls: needs a file name");
            }
        } else if (arg == "--debug") {
            auto parsed = DebugDriver::Parse(next());
            // Parse gives either the error text or a ready driver. Without this option the
            // default-made driver stays in place and is still stepped and asked for its result.
            if (const auto* error = std::get_if<std::string>(&parsed)) {
                BadArgument("--debug: " + *error);
            }
            debug = std::move(std::get<DebugDriver>(parsed));
        } else if (arg == "--seed") {
            seed = ParseNumber<std::uint32_t>(arg, next());
        } else if (arg == "--offline") {
            offline = true;
        } else if (arg == "--revive-once") {
            reviveOnce = true;
        } else if (arg == "--quiet") {
            quiet = true;
        } else if (arg == "--help") {
            std::cout << Help;
            // Leaves at once, so options after --help are not looked at, while a bad one before it
            // has already ended the program with status 2.
            return 0;
        } else {
            BadArgument(fmt::format("unknown option '{0}'", arg));
        }
    }

    // Loaded after the option loop, so only the last --input is opened, and a bad option is
    // reported before the file is touched. Without a file the empty script is fed to the frames
    // all the same.
    InputScript script;
    if (inputFile) {
        auto loaded = InputScript::Load(*inputFile);
        if (const auto* error = std::get_if<std::string>(&loaded)) {
            BadArgument("--input " + *error);
        }
        script = std::move(std::get<InputScript>(loaded));
    }

    // Standard error is switched off as a whole and the listener prints the three error kinds
    // itself. This comes before the runtime is made, so start-up errors still show, while the
    // closing Info lines, the run hash among them, do not.
    if (quiet) {
        Engine::Log::SetStderrEnabled(false);
        Engine::Log::AddListener([](const Engine::LogMessage& m) {
            if (m.type == Engine::LogType::Error || m.type == Engine::LogType::Assert ||
                m.type == Engine::LogType::Exception) {
                std::cerr << m.message << '\n';
            }
        });
    }

    if (offline) {
        Engine::Platform::SetReachability(Engine::NetworkReachability::NotReachable);
    }
    // Seeded before the runtime exists, so draws made during start-up follow the seed too.
    Engine::Random::InitState(seed);
    Engine::RuntimeSettings settings;
    settings.contentRoot = content;
    Engine::Runtime runtime(settings);
    if (!runtime.Boot()) {
        Engine::Log::Error("Start-up failed");
        return 1;
    }
    // Declared after the runtime and therefore destroyed before it, which ends the subscription
    // while the runtime object still exists. Its count stays readable after Shutdown for the
    // summary.
    ShotLog shots;
    LevelCompleter completer(completeLevels, reviveOnce);
    Engine::InputSystem& input = runtime.System<Engine::InputSystem>();
    const bool playable = Playable(runtime);
    long frame = 0;
    // The counter goes up after a frame has run, so it is the script's frame number inside the
    // loop and the number of frames run after it: a limit of 3 feeds frames 0, 1 and 2 and leaves
    // 3. An unplayable start leaves 0.
    for (; playable && frame < frames && !runtime.QuitRequested(); ++frame) {
        runtime.RunFrame([&] {
            // Fed before the step so that this frame already sees the events. The two drivers come
            // after it and look at the state the step has left; an exception out of the step skips
            // them for that frame.
            script.Feed(input, frame);
            runtime.Step(step);
            completer.Step(runtime);
            debug.Step(runtime);
        });
    }
    Engine::Log::Info(
        fmt::format("Stopped after {0} frames ({1:.2f} s of game time)", frame, Engine::Time::Now()));
    bool failed = !playable || runtime.FrameEscaped() || completer.Failed() || debug.Failed();
    // Asked only of a run that has not failed yet, so that an unfinished list is not reported on
    // top of the real cause. Setting the flag here also silences the next check, so at most one of
    // the two messages appears.
    if (!failed && !debug.Finished()) {
        Engine::Log::Error(
            fmt::format("The frames ran out after {0} of {1} debug actions", debug.Done(), debug.Count()));
        failed = true;
    }
    if (!failed && !completer.Finished()) {
        Engine::Log::Error(
            fmt::format("The frames ran out after {0} of {1} completions", completer.Done(), completeLevels));
        failed = true;
    }
    if (runtime.SceneLoadFailures() > 0) {
        Engine::Log::Error(fmt::format("{0} scene load(s) failed in this run", runtime.SceneLoadFailures()));
        failed = true;
    }
    // A playable run had no content failures after start-up, so a count above 0 here arose later.
    // For an unplayable one the fault was already logged by Playable.
    if (playable && runtime.ContentFailures() > 0) {
        Engine::Log::Error(
            fmt::format("{0} scene(s) of this run did not load whole", runtime.ContentFailures()));
        failed = true;
    }
    RunHash hash;
    // Shutdown unloads the scenes, so the poses go into the hash now and the save files follow
    // further down; the hash depends on that order.
    hash.AddBodies(runtime);
    // Written before the shutdown takes the stand-ins away.
    if (sdkCallsFile && !WriteSdkCalls(*sdkCallsFile, runtime)) {
        failed = true;
    }
    runtime.Shutdown();
    // Can be asked only after Shutdown, which makes the closing save.
    if (!Tavrin::Saving::Runtime::SaveSystem::LastSaveComplete()) {
        Engine::Log::Error("The closing save left saves unwritten");
        failed = true;
    }
    // Hashed after the closing save, so that the value covers the files as the run leaves them.
    hash.AddFiles(Tavrin::Saving::Runtime::SavePath().ToString());
    Engine::Log::Info(hash.Line());
    if (completeLevels > 0) {
        Engine::Log::Info(completer.Summary(frame, shots.Count(), failed ? 1 : 0));
    }
    return failed ? 1 : 0;
}
