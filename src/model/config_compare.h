#pragma once

#include <string>
#include <vector>

#include "model/com_device_config.h"

// What differs between two configurations, parameter by parameter.
namespace zorvel::model {

// One parameter value that differs. Texts are CP1251.
struct ParamDifference {
    std::uint8_t cmd;
    int index;  // of the instance; 0 for a key without an index
    int param;  // 1 or 2
    // `key`, "[index]" for a key with an index, ".p" for a key with two values: "lm[3].2".
    std::string ref;
    std::string name;  // the schema's description of the key
    std::string valueA;
    std::string valueB;
    // A key, password or channel key: shown only when asked for.
    bool secret;
};

struct ConfigComparison {
    ModelNumber modelA;
    ModelNumber modelB;
    // In schema order; for two models, only the parameters both have.
    std::vector<ParamDifference> differences;
    bool ModelsDiffer() const { return modelA != modelB; }
};

ConfigComparison CompareConfigs(const T_ComDevice_Config& a, const T_ComDevice_Config& b);

// The value as the pages show it, or "********" for a secret unless showSecrets.
const std::string& ShownValue(const ParamDifference& d, const std::string& value, bool showSecrets);

}  // namespace zorvel::model
