#pragma once

#include <functional>
#include <optional>
#include <string>

#include "model/com_device_config.h"
#include "model/current_model.h"
#include "rules/rule.h"
#include "text/cp1251.h"

namespace zorvel::rules::testing {

// The first fault of a table, with its position (0-based) in the table.
struct FirstFault {
    int position = -1;
    std::optional<Fault> fault;
};

inline FirstFault FindFirstFault(RuleTable rules, const model::T_ComDevice_Config& config) {
    for (int i = 0; i < static_cast<int>(rules.size()); ++i) {
        if (auto faults = rules[i](config); !faults.empty()) {
            return {i, std::move(faults.front())};
        }
    }
    return {};
}

// Every fault of every rule of a table, in the table's order.
inline Faults AllFaults(RuleTable rules, const model::T_ComDevice_Config& config) {
    Faults all;
    for (const Rule rule : rules) {
        for (Fault& fault : rule(config)) {
            all.push_back(std::move(fault));
        }
    }
    return all;
}

inline std::string Utf8(const std::string& cp1251) {
    return text::Cp1251ToUtf8(cp1251);
}

// A configuration of a model with its defaults, the model current while the fixture lives.
class ModelConfig {
  public:
    explicit ModelConfig(model::ModelNumber m) : current_(m), config_(m) {}
    model::T_ComDevice_Config& operator*() { return config_; }
    model::T_ComDevice_Config* operator->() { return &config_; }

  private:
    model::ScopedCurrentModel current_;
    model::T_ComDevice_Config config_;
};

}  // namespace zorvel::rules::testing
