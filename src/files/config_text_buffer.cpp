/*
 * Splits text into the shared buffer's lines and joins them back. SetText is AddText after
 * clearing, and Text() hands the stored lines to JoinLines.
 */
#include "files/config_text_buffer.h"

#include "files/text_routines.h"

namespace zorvel::files {

void ConfigTextBuffer::SetText(std::string_view text) {
    lines_.clear();
    AddText(text);
}

void ConfigTextBuffer::AddText(std::string_view text) {
    std::size_t start = 0;
    // The loop ends once start reaches the end, so a text ending in a line end adds no empty last
    // line.
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines_.emplace_back(text.substr(start));
            return;
        }
        lines_.emplace_back(text.substr(start, end - start));
        start = end + 1;
        // A CR directly followed by LF is one line end, so "a\r\nb" gives two lines, not three.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
}

std::string ConfigTextBuffer::Text() const {
    return JoinLines(lines_);
}

ConfigTextBuffer& SharedConfigText() {
    static ConfigTextBuffer buffer;
    return buffer;
}

}  // namespace zorvel::files
