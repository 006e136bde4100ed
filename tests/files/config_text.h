#pragma once

#include <string>
#include <vector>

#include "files/config_writer.h"
#include "files/text_routines.h"
#include "model/com_device_config.h"
#include "model/commands.h"
#include "text/cp1251.h"

namespace zorvel::files {

// The configuration text of model m's defaults with an alias and identifier, CP1251 with CR LF.
inline std::string ConfigTextWith(model::ModelNumber m, const std::string& aliasUtf8,
                                  const std::string& identifier) {
    const model::ScopedCurrentModel current(m);
    model::T_ComDevice_Config config(m);
    config.SetParamText(model::cmd::oa, 0, 1, text::Utf8ToCp1251(aliasUtf8));
    config.SetParamText(model::cmd::gi, 0, 1, identifier);
    std::vector<std::string> lines;
    WriteConfigText(config, lines, m);
    return JoinLines(lines);
}

}  // namespace zorvel::files
