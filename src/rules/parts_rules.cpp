/*
 * Checks each partition's own exit delay against the limits the configuration reports. It raises
 * one fault per partition that is out of range, each aimed at that partition's cell in the grid.
 */
#include "rules/parts_rules.h"

#include <string>

#include "model/commands.h"
#include "model/model_counts.h"
#include "model/parameter_schema.h"
#include "rules/range_rule.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using model::T_ComDevice_Config;
using std::to_string;

// The partitions grid: row p shows partition p, column 1 its exit delay.
constexpr int kDelayColumn = 1;

Faults PartitionExitDelays(const T_ComDevice_Config& config) {
    const int min = config.PartitionExitDelayLimit(model::kLimitMin);
    const int max = config.PartitionExitDelayLimit(model::kLimitMax);
    Faults faults;
    if (max == 0) {
        return faults;  // one exit delay for the device, checked on the loops page
    }
    for (int p = 1; p <= model::PartitionCount(); ++p) {
        const int delay = config.PartitionExitDelay(p);
        // Both bounds are inclusive: limits 10..255 pass 10 and 255 and fault on 9.
        if (delay >= min && delay <= max) {
            continue;
        }
        Fault fault = FixOrDefaultFault("Недопустимая величина времени выхода для раздела.",
                                        "Задержка времени выхода может быть задана в диапазоне " +
                                            to_string(min) + ".." + to_string(max) + " секунд",
                                        {cmd::xo, p, 1}, kPartsGrid);
        // The default resets `xo` value 1 of partition p, and focus lands on row p, column 1.
        fault.focusRow = p;
        fault.focusColumn = kDelayColumn;
        faults.push_back(std::move(fault));
    }
    return faults;
}

constexpr Rule kPartsRules[] = {PartitionExitDelays};

}  // namespace

RuleTable PartsRules() {
    return kPartsRules;
}

}  // namespace zorvel::rules
