// Scripted input: the script text the game program's --input reads and the frames its events reach.
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "../../../App/InputScript.h"
#include "Engine/TestSupport.h"

using Engine::InputEventKind;

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of
// ScriptedInput, outside the unnamed one below, or a failed comparison would print raw bytes.
void PrintTo(const ScriptedInput& e, std::ostream* os) {
    *os << "{" << e.frame << ", kind " << static_cast<int>(e.kind) << ", " << e.position.x << " "
        << e.position.y << "}";
}

namespace {

constexpr InputEventKind Down = InputEventKind::PointerDown;
constexpr InputEventKind Move = InputEventKind::PointerMove;
constexpr InputEventKind Up = InputEventKind::PointerUp;

TEST(InputScriptTest, GoodScriptsGiveTheirEventsInOrder) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<ScriptedInput> events;
    };
    // The odd spellings are deliberate: `3e2` must read as 300, and `4#glued` as 4 followed by a
    // comment although no blank parts them. Frame 9000000000 is past the 32-bit range, so a
    // narrower frame number would fail its case.
    const Case cases[] = {
        {"empty", "", {}},
        {"only comments and blank lines", "# a session\n\n   \n\t# indented\n", {}},
        {"one of each",
         "0 down 10 20\n1 move 15.5 20\n3 up 15.5 -2\n",
         {{0, Down, {10, 20}}, {1, Move, {15.5f, 20}}, {3, Up, {15.5f, -2}}}},
        {"comments, blank lines and a trailing comment",
         "# press and drag\n\n0 down 1 2 # press\n   # waiting\n\n7 up 3e2 4#glued\n",
         {{0, Down, {1, 2}}, {7, Up, {300, 4}}}},
        {"CRLF line ends", "0 down 1 2\r\n\r\n# note\r\n2 up 3 4\r\n", {{0, Down, {1, 2}}, {2, Up, {3, 4}}}},
        {"no newline at the end", "5 move 1 1", {{5, Move, {1, 1}}}},
        {"tabs and runs of blanks", "\t4\t\tdown   8\t9  \n", {{4, Down, {8, 9}}}},
        {"events sharing a frame keep their order",
         "2 down 1 1\n2 up 1 1\n2 down 5 5\n",
         {{2, Down, {1, 1}}, {2, Up, {1, 1}}, {2, Down, {5, 5}}}},
        {"a large frame", "9000000000 up 0 0\n", {{9000000000L, Up, {0, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = ParseInputScript(c.text);
        const auto* events = std::get_if<std::vector<ScriptedInput>>(&parsed);
        // The streamed text is evaluated only when the assertion fails. That matters because
        // std::get would throw on a result that holds events.
        ASSERT_NE(events, nullptr) << std::get<InputScriptError>(parsed).line << ": "
                                   << std::get<InputScriptError>(parsed).message;
        EXPECT_EQ(*events, c.events);
    }
}

TEST(InputScriptTest, AMalformedTokenIsShownShortAndWithoutControlBytes) {
    const auto parsed = ParseInputScript("0 down 1 2\n1 \x1b[2J" + std::string(100, 'x') + " 1 2\n");
    const auto* error = std::get_if<InputScriptError>(&parsed);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->line, 2u);
    // The token has 104 characters: the escape byte, `[2J` and 100 x's. The message keeps 32 of
    // them, which is `?[2J` plus 28 x's, and marks the cut with three dots.
    EXPECT_EQ(error->message, "'?[2J" + std::string(28, 'x') + "...' is not down, move or up");
}

class InputScriptPlayTest : public EngineTests::RuntimeTest {
protected:
    Engine::InputSystem& input = runtime.System<Engine::InputSystem>();
};

TEST_F(InputScriptPlayTest, AnEventOfFrameNIsSeenByFrameN) {
    InputScript script({{0, Down, {10, 20}}, {0, Move, {15, 20}}, {2, Up, {30, 40}}, {5, Down, {1, 1}}});
    struct Seen {
        bool down, held, up;
        Engine::Vector2 pointer;
    };
    // Both events of frame 0 arrive together, so row 0 already shows the moved position. The down
    // and up flags last one frame, held stays set until the release, and the position remains
    // after it.
    const Seen expected[] = {
        {true, true, false, {15, 20}},
        {false, true, false, {15, 20}},
        {false, false, true, {30, 40}},
        {false, false, false, {30, 40}},
    };
    for (long frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        // Feeding comes before the step, so that the step handles the events of its own frame. The
        // other way round, each would be seen one frame late.
        script.Feed(input, frame);
        runtime.Step(0.02f);
        const Seen& e = expected[frame];
        EXPECT_EQ(Engine::Input::PointerDown(), e.down);
        EXPECT_EQ(Engine::Input::PointerHeld(), e.held);
        EXPECT_EQ(Engine::Input::PointerUp(), e.up);
        EXPECT_EQ(Engine::Input::PointerPosition(), e.pointer);
    }
    // The event of frame 5 waits for it.
    EXPECT_EQ(script.Pushed(), 3u);
    // Three were pushed and the steps used them all up, so none is left queued.
    EXPECT_EQ(input.PendingCount(), 0u);
}

} // namespace
