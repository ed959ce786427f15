#pragma once

// Scripted pointer input for headless runs. A script is text, one event a line:
//
//     <frame> down|move|up <x> <y>
//
// frame counts the frames of the run from 0; the event is pushed into the input queue before that
// frame is stepped, so that frame is the first to see it. x and y are screen pixels from the
// bottom-left corner. down, move and up press, move and release pointer button 0. Blank lines are
// skipped and '#' starts a comment that runs to the end of the line. Frames may repeat but not go
// backwards.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "Engine/Input/InputSystem.h"

struct ScriptedInput {
    long frame = 0;
    // PointerDown, PointerMove or PointerUp.
    Engine::InputEventKind kind = Engine::InputEventKind::PointerMove;
    Engine::Vector2 position{0};

    bool operator==(const ScriptedInput&) const = default;
};

struct InputScriptError {
    // From 1.
    std::size_t line = 0;
    std::string message;
};

namespace InputScriptText {

// A token as an error message may show it: short, and without control bytes.
inline std::string Shown(std::string_view token) {
    constexpr std::size_t Longest = 32;
    std::string out(token.substr(0, Longest));
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            c = '?';
        }
    }
    if (token.size() > Longest) {
        out += "...";
    }
    return "'" + out + "'";
}

// Empty when the token is a coordinate; else what is wrong with it.
inline std::string ReadCoordinate(std::string_view token, const char* axis, float& out) {
    double value = 0;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (ec == std::errc::invalid_argument || end != token.data() + token.size()) {
        return fmt::format("the {0} coordinate {1} is not a number", axis, Shown(token));
    }
    if (!std::isfinite(value)) {
        return fmt::format("the {0} coordinate {1} is not a finite number", axis, Shown(token));
    }
    if (ec == std::errc::result_out_of_range || std::fabs(value) > std::numeric_limits<float>::max()) {
        return fmt::format("the {0} coordinate {1} is out of range", axis, Shown(token));
    }
    out = static_cast<float>(value);
    return {};
}

} // namespace InputScriptText

// The events of a script, or the first thing wrong with it.
inline std::variant<std::vector<ScriptedInput>, InputScriptError> ParseInputScript(std::string_view text) {
    using InputScriptText::Shown;
    std::vector<ScriptedInput> events;
    std::size_t lineNumber = 0;
    std::size_t previousLine = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        line = line.substr(0, line.find('#'));

        // One more slot than an event has, to catch a value too many.
        std::array<std::string_view, 5> tokens;
        std::size_t count = 0;
        constexpr std::string_view Blank = " \t\r\f\v";
        for (std::size_t at = line.find_first_not_of(Blank); at != std::string_view::npos && count < 5;
             at = line.find_first_not_of(Blank, at)) {
            const std::size_t stop = std::min(line.find_first_of(Blank, at), line.size());
            tokens[count++] = line.substr(at, stop - at);
            at = stop;
        }
        if (count == 0) {
            continue;
        }
        auto fail = [&](std::string message) -> InputScriptError { return {lineNumber, std::move(message)}; };

        ScriptedInput event;
        const std::string_view frame = tokens[0];
        const auto [frameEnd, ec] = std::from_chars(frame.data(), frame.data() + frame.size(), event.frame);
        if (ec == std::errc::result_out_of_range) {
            return fail(fmt::format("the frame {0} is {1}", Shown(frame),
                                    frame.front() == '-' ? "below 0" : "too large"));
        }
        if (ec != std::errc() || frameEnd != frame.data() + frame.size()) {
            return fail(fmt::format("the frame {0} is not a whole number", Shown(frame)));
        }
        if (event.frame < 0) {
            return fail(fmt::format("the frame {0} is below 0", Shown(frame)));
        }
        if (count < 2) {
            return fail("missing down, move or up after the frame");
        }
        if (tokens[1] == "down") {
            event.kind = Engine::InputEventKind::PointerDown;
        } else if (tokens[1] == "move") {
            event.kind = Engine::InputEventKind::PointerMove;
        } else if (tokens[1] == "up") {
            event.kind = Engine::InputEventKind::PointerUp;
        } else {
            return fail(fmt::format("{0} is not down, move or up", Shown(tokens[1])));
        }
        const char* axes[] = {"x", "y"};
        float xy[2] = {};
        for (std::size_t i = 0; i < 2; ++i) {
            if (count < 3 + i) {
                return fail(fmt::format("missing the {0} coordinate", axes[i]));
            }
            const std::string wrong = InputScriptText::ReadCoordinate(tokens[2 + i], axes[i], xy[i]);
            if (!wrong.empty()) {
                return fail(wrong);
            }
        }
        event.position = {xy[0], xy[1]};
        if (count > 4) {
            return fail(fmt::format("unexpected {0} after the y coordinate", Shown(tokens[4])));
        }
        if (!events.empty() && event.frame < events.back().frame) {
            return fail(
                fmt::format("the frame {0} is before frame {1} on line {2}; frames may not go backwards",
                            event.frame, events.back().frame, previousLine));
        }
        previousLine = lineNumber;
        events.push_back(event);
    }
    return events;
}

// Plays a script into the input queue, frame by frame.
class InputScript {
public:
    // Bounds the file and with it the event count.
    static constexpr std::size_t MaxFileBytes = std::size_t{1} << 20;

    InputScript() = default;
    explicit InputScript(std::vector<ScriptedInput> events) : m_events(std::move(events)) {}

    // The script in the file, or what is wrong: "FILE: what" for the file, "FILE:LINE: what" for a line.
    static std::variant<InputScript, std::string> Load(const std::string& file) {
        std::string text;
        if (std::string wrong = ReadFile(file, text); !wrong.empty()) {
            return fmt::format("{0}: {1}", file, wrong);
        }
        auto parsed = ParseInputScript(text);
        if (const auto* error = std::get_if<InputScriptError>(&parsed)) {
            return fmt::format("{0}:{1}: {2}", file, error->line, error->message);
        }
        return InputScript(std::get<std::vector<ScriptedInput>>(std::move(parsed)));
    }

    // Before the frame is stepped: pushes, in script order, the events of the frame and of any earlier
    // frame not pushed yet.
    void Feed(Engine::InputSystem& input, long frame) {
        for (; m_next < m_events.size() && m_events[m_next].frame <= frame; ++m_next) {
            const ScriptedInput& e = m_events[m_next];
            switch (e.kind) {
            case Engine::InputEventKind::PointerDown:
                input.PressPointer(e.position, 0);
                break;
            case Engine::InputEventKind::PointerUp:
                input.ReleasePointer(e.position, 0);
                break;
            default:
                input.MovePointer(e.position);
                break;
            }
        }
    }

    const std::vector<ScriptedInput>& Events() const { return m_events; }
    std::size_t Pushed() const { return m_next; }

private:
    // Empty when the whole file is in text; else what is wrong. Opens only regular files, and without
    // waiting on a pipe that has no writer.
    static std::string ReadFile(const std::string& file, std::string& text) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            return fmt::format("cannot be opened ({0})", std::strerror(errno));
        }
        struct Closer {
            int fd;
            ~Closer() { ::close(fd); }
        } closer{fd};
        struct stat st {};
        if (::fstat(fd, &st) != 0) {
            return fmt::format("cannot be read ({0})", std::strerror(errno));
        }
        if (S_ISDIR(st.st_mode)) {
            return "is a folder, not a file";
        }
        if (!S_ISREG(st.st_mode)) {
            return "is not a regular file";
        }
        // Read one byte past the bound so that a file grown since fstat is still caught.
        std::string buffer(MaxFileBytes + 1, '\0');
        std::size_t size = 0;
        while (size < buffer.size()) {
            const ssize_t got = ::read(fd, buffer.data() + size, buffer.size() - size);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                return fmt::format("cannot be read ({0})", std::strerror(errno));
            }
            if (got == 0) {
                break;
            }
            size += static_cast<std::size_t>(got);
        }
        if (size > MaxFileBytes) {
            return "is larger than 1 MiB";
        }
        buffer.resize(size);
        text = std::move(buffer);
        return {};
    }

    std::vector<ScriptedInput> m_events;
    std::size_t m_next = 0;
};
