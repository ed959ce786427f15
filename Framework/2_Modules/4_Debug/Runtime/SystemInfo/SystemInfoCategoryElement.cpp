/*
 * Lays out a list of entries as text rows and updates them in place. The constructor and Refresh
 * both go through FormatRows, which formats the whole list at once because the column width
 * depends on every title. Rows, entries and labels are matched by index.
 */
#include "Framework/2_Modules/4_Debug/Runtime/SystemInfo/SystemInfoCategoryElement.h"

#include <algorithm>

#include "Framework/2_Modules/4_Debug/Runtime/Elements/StyleClasses.h"

namespace Tavrin::Core::Runtime::Debugging {

using namespace Engine::Document;

namespace {
// Titles are padded by what a reader sees, so a multi-byte character counts once.
std::size_t Characters(const std::string& text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "é", two bytes long,
    // counts as one.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
} // namespace

SystemInfoCategoryElement::SystemInfoCategoryElement(const std::string& title, std::vector<InfoEntry> values)
    : _values(std::move(values)) {
    SetName("SystemInfo-Group");
    AddToClassList(StyleClasses::systemInfoGroup);
    _titleLabel = std::make_shared<Label>(title);
    _titleLabel->SetName("Title");
    Add(_titleLabel);
    auto line = std::make_shared<VisualElement>();
    line->AddToClassList(StyleClasses::horizontalSplitLine);
    Add(line);
    // Reads the member, because the values parameter has already been moved from.
    const std::vector<std::string> rows = FormatRows(_values);
    for (std::size_t i = 0; i < _values.size(); ++i) {
        auto label = std::make_shared<Label>(rows[i]);
        label->SetName("Info");
        Add(label);
        // The stored pointer aims into _values, so that vector must not be resized or reassigned
        // once the rows exist.
        _elements.push_back({&_values[i], label, rows[i]});
    }
}

std::vector<const Label*> SystemInfoCategoryElement::RowLabels() const {
    std::vector<const Label*> labels;
    for (const InfoData& data : _elements) {
        labels.push_back(data.Label.get());
    }
    return labels;
}

void SystemInfoCategoryElement::Refresh() {
    const std::vector<std::string> rows = FormatRows(_values);
    for (std::size_t i = 0; i < _elements.size(); ++i) {
        if (rows[i] != _elements[i].LastFormatedInfo) {
            _elements[i].LastFormatedInfo = rows[i];
            _elements[i].Label->SetText(rows[i]);
        }
    }
}

std::vector<std::string> SystemInfoCategoryElement::FormatRows(const std::vector<InfoEntry>& entries) {
    std::size_t width = 0;
    for (const InfoEntry& e : entries) {
        width = std::max(width, Characters(e.Title()));
    }
    std::vector<std::string> rows;
    rows.reserve(entries.size());
    for (const InfoEntry& e : entries) {
        // The padding sits after the colon, so values line up. With the titles "DPI" and
        // "Resolution" the width is 10: "DPI" gets 10 - 3 + 2 = 9 blanks and "Resolution" gets 2.
        rows.push_back("<color=" + InfoEntry::_nameColor + ">" + e.Title() + ":</color>" +
                       std::string(width - Characters(e.Title()) + 2, ' ') + e.Value());
    }
    return rows;
}

} // namespace Tavrin::Core::Runtime::Debugging
