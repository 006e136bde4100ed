#pragma once

#include <string>

#include "files/config_reader.h"
#include "model/com_device_config.h"

namespace zorvel::files {

// The configuration of model m after reading text into its defaults, with m current meanwhile.
inline model::T_ComDevice_Config ReadText(model::ModelNumber m, const std::string& text) {
    model::ScopedCurrentModel current(m);
    model::T_ComDevice_Config config(m);
    model::T_ComDevice scratch;
    TLexPipe pipe;
    pipe.SetSource(text);
    ReadConfigText(scratch, pipe, config, model::kCurrentOrNoModel);
    return config;
}

}  // namespace zorvel::files
