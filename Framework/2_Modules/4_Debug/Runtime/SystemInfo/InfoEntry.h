#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

namespace Tavrin::Core::Runtime::Debugging {

// A row's value as it is shown: a boolean as a mark, the rest by its text form.
using InfoValue = std::variant<bool, std::int64_t, float, double, std::string>;

// One row of the system tab: a title and a value that is either fixed when the row is made or read
// again on every refresh.
class InfoEntry {
public:
    inline static const std::string _nameColor = "#BCBCBC";
    inline static const std::string _tick = "\u2713";
    inline static const std::string _cross = "\u00D7";

    static InfoEntry Fixed(std::string title, InfoValue value, bool isPrivate = false);
    static InfoEntry Live(std::string title, std::function<InfoValue()> getter);

    const std::string& Title() const { return _title; }
    bool IsPrivate() const { return _isPrivate; }
    // The value's text; a getter that throws gives "InfoEntry error (<exception type>)".
    std::string Value() const;

    static std::string Text(const InfoValue& value);

private:
    InfoEntry(std::string title, std::function<InfoValue()> getter, bool isPrivate);

    std::string _title;
    std::function<InfoValue()> _valueGetter;
    bool _isPrivate = false;
};

} // namespace Tavrin::Core::Runtime::Debugging
