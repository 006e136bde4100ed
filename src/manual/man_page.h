#pragma once

#include <span>
#include <string>
#include <string_view>

// A manual page in the man(7) macros. Texts are UTF-8 as the programs print them and come out as
// written: the writer escapes what roff would read as a request or a special character.
namespace zorvel::manual {

// A described item: a command, an option or an exit status, and what it means.
struct Entry {
    std::string term;
    std::string text;  // "\n" where --help breaks the line
};

class ManPage {
  public:
    // name: the program; version: shown in the page's footer; manual: the header's centre text.
    ManPage(std::string_view name, std::string_view version, std::string_view manual);

    void Section(std::string_view heading);
    // Filled text; the lines of text are joined.
    void Paragraph(std::string_view text);
    // Each line on a line of its own, as in a synopsis.
    void Lines(std::span<const std::string> lines);
    void Entries(std::span<const Entry> entries);
    // Shell lines shown verbatim, in a monospaced block.
    void Example(std::string_view lines);

    const std::string& Text() const { return text_; }

  private:
    void TextLines(std::string_view text);

    std::string text_;
    bool atSectionStart_ = false;  // a paragraph here needs no paragraph macro
};

// One line of text as roff text that prints as written.
std::string Escaped(std::string_view line);

}  // namespace zorvel::manual
