#pragma once

#include <string>
#include <vector>

#include "files/config_reader.h"
#include "files/config_writer.h"
#include "files/text_routines.h"
#include "model/com_device_config.h"

namespace zorvel::pages::testing {

// The configuration written into a text and read back, as saving and opening the file would.
inline model::T_ComDevice_Config SavedAndReadBack(const model::T_ComDevice_Config& config) {
    std::vector<std::string> lines;
    files::WriteConfigText(config, lines, config.Model());
    model::T_ComDevice_Config read(config.Model());
    model::T_ComDevice scratch;
    files::TLexPipe pipe;
    pipe.SetSource(files::JoinLines(lines));
    files::ReadConfigText(scratch, pipe, read, model::kCurrentOrNoModel);
    return read;
}

}  // namespace zorvel::pages::testing
