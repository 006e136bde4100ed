#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "model/com_device_config.h"
#include "model/current_model.h"
#include "text/cp1251.h"
#include "window/print/print_form.h"
#include "window/print/recording_canvas.h"

namespace zorvel::window::print::testing {

inline std::string Cp(std::string_view utf8) {
    return text::Utf8ToCp1251(utf8);
}

// A model's default configuration, the model current while the test runs.
class FormTest : public ::testing::Test {
  protected:
    void Use(model::ModelNumber m) {
        current_.emplace(m);
        config_.Rebuild(m);
    }

    // Prints the form onto a fresh canvas of the page height.
    RecordingCanvas Print(int pageHeight = 2800) {
        RecordingCanvas canvas(pageHeight);
        PrintEngine engine(canvas);
        PrintForm(engine, config_, options_);
        return canvas;
    }

    std::optional<model::ScopedCurrentModel> current_;
    model::T_ComDevice_Config config_{model::kDefaultModel};
    PrintOptions options_{false, "13.12.2026"};
};

// The position of the first text containing the part, or -1.
inline int IndexOf(const RecordingCanvas& canvas, const std::string& part) {
    for (std::size_t i = 0; i < canvas.texts.size(); ++i) {
        if (canvas.texts[i].text.find(part) != std::string::npos) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace zorvel::window::print::testing
