#pragma once

#include <string>
#include <string_view>
#include <vector>

// The configuration text buffer: the text of the last configuration file read, as lines. The
// reader parses it, the file text dialog shows it. It is process-wide: SharedConfigText() is its
// one owner, and tests hold it with ScopedConfigText.
namespace zorvel::files {

class ConfigTextBuffer {
  public:
    // Replaces the lines by those of text, split at CR LF, CR and LF; a final line end adds no
    // empty line.
    void SetText(std::string_view text);
    // Appends text as lines, split as by SetText.
    void AddText(std::string_view text);
    // Appends text as one line that keeps its own line ends (a deciphered text).
    void AddPiece(std::string_view text) { lines_.emplace_back(text); }
    void Clear() { lines_.clear(); }

    // Every line followed by CR LF.
    std::string Text() const;
    const std::vector<std::string>& Lines() const { return lines_; }

  private:
    std::vector<std::string> lines_;
};

ConfigTextBuffer& SharedConfigText();

// Empties the shared buffer for the guard's lifetime and restores its lines afterwards.
class ScopedConfigText {
  public:
    ScopedConfigText() : saved_(SharedConfigText()) { SharedConfigText().Clear(); }
    ~ScopedConfigText() { SharedConfigText() = saved_; }
    ScopedConfigText(const ScopedConfigText&) = delete;
    ScopedConfigText& operator=(const ScopedConfigText&) = delete;

  private:
    ConfigTextBuffer saved_;
};

}  // namespace zorvel::files
