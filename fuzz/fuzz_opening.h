#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/config_text_buffer.h"
#include "files/open_sequence.h"
#include "model/current_model.h"

// Arbitrary bytes opened as the desktop opens a file, for as long as the object lives: the first
// byte picks the model that is current before opening, as the settings would, and a 0 becomes a
// line feed, as the file reader hands bytes over.
class FuzzOpening {
  public:
    FuzzOpening(const std::uint8_t* data, std::size_t size)
        : model_(static_cast<zorvel::model::ModelNumber>(size > 0 ? data[0] % 24 + 1 : 12)) {
        std::string text(reinterpret_cast<const char*>(data), size);
        std::replace(text.begin(), text.end(), '\0', '\n');
        opened_ = zorvel::files::OpenLoadFromText(text);
    }

    // Whether the bytes held a configuration (then the current model is the detected one).
    bool Opened() const { return opened_; }

  private:
    zorvel::model::ScopedCurrentModel model_;
    zorvel::files::ScopedConfigText buffer_;
    bool opened_ = false;
};
