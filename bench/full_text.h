// The text saving writes for a model's defaults: every instance of every key.
#pragma once

#include <string>
#include <vector>

#include "files/config_writer.h"
#include "files/text_routines.h"
#include "model/com_device_config.h"
#include "model/commands.h"

// The model stays current only while the configuration is built and written; an empty alias leaves
// the defaults as they are, otherwise it is stored in oa before writing, and the lines are joined
// into one text.
inline std::string FullText(zorvel::model::ModelNumber m,
                            const std::string& alias = std::string()) {
    namespace model = zorvel::model;
    const model::ScopedCurrentModel current(m);
    model::T_ComDevice_Config config(m);
    if (!alias.empty()) {
        config.SetParamText(model::cmd::oa, 0, 1, alias);
    }
    std::vector<std::string> lines;
    zorvel::files::WriteConfigText(config, lines, m);
    return zorvel::files::JoinLines(lines);
}
