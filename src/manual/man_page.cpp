#include "manual/man_page.h"

#include <algorithm>
#include <cctype>

namespace zorvel::manual {
namespace {

// The parts of text between its line ends.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        visit(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

std::string Upper(std::string_view ascii) {
    std::string upper(ascii);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

}  // namespace

std::string Escaped(std::string_view line) {
    std::string out;
    // A line that starts with a dot would be read as a request.
    if (!line.empty() && line.front() == '.') {
        out += "\\&";
    }
    for (const char c : line) {
        switch (c) {
            case '\\':
                out += "\\(rs";
                break;
            // An unescaped '-' may print as a hyphen, which a shell does not take for a minus.
            case '-':
                out += "\\-";
                break;
            // Quotes that would print as typographic ones, and a leading one starts a request.
            case '\'':
                out += "\\(aq";
                break;
            case '`':
                out += "\\(ga";
                break;
            default:
                out += c;
        }
    }
    return out;
}

ManPage::ManPage(std::string_view name, std::string_view version, std::string_view manual) {
    // The coding line lets man and preconv read the UTF-8 texts.
    text_ = ".\\\" -*- coding: UTF-8 -*-\n";
    text_ += ".\\\" Written at build time from the program's help texts.\n";
    text_ += ".TH " + Escaped(Upper(name)) + " 1 \"\" \"" + Escaped(name) + " " + Escaped(version) +
             "\" \"" + Escaped(manual) + "\"\n";
}

void ManPage::Section(std::string_view heading) {
    text_ += ".SH " + Escaped(heading) + "\n";
    atSectionStart_ = true;
}

void ManPage::Paragraph(std::string_view text) {
    if (!atSectionStart_) {
        text_ += ".PP\n";
    }
    TextLines(text);
}

void ManPage::Lines(std::span<const std::string> lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text_ += ".br\n";
        }
        TextLines(lines[i]);
    }
}

void ManPage::Entries(std::span<const Entry> entries) {
    for (const Entry& entry : entries) {
        text_ += ".TP\n";
        TextLines(entry.term);
        TextLines(entry.text);
    }
}

void ManPage::Example(std::string_view lines) {
    text_ += ".PP\n.RS 4\n.EX\n";
    atSectionStart_ = false;
    ForEachLine(lines, [this](std::string_view line) { text_ += Escaped(line) + "\n"; });
    text_ += ".EE\n.RE\n";
}

// Filled text: roff joins the lines, and blanks at a line's start would break it.
void ManPage::TextLines(std::string_view text) {
    atSectionStart_ = false;
    ForEachLine(text, [this](std::string_view line) {
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        if (!line.empty()) {
            text_ += Escaped(line) + "\n";
        }
    });
}

}  // namespace zorvel::manual
