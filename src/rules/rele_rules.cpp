/*
 * Checks the working time of each relay that has one against the schema range of `rm` value 2. It
 * raises one fault per relay that is out of range, aimed at that relay's cell in the grid.
 */
#include "rules/rele_rules.h"

#include <string>

#include "model/commands.h"
#include "model/model_counts.h"
#include "rules/range_rule.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using model::T_ComDevice_Config;
using std::to_string;

// The grid column of the working time.
constexpr int kDelayColumn = 2;

Faults WorkingTimes(const T_ComDevice_Config& config) {
    Faults faults;
    // A model without `rm` has no relay times to check.
    if (!config.HasParam(cmd::rm)) {
        return faults;
    }
    const SchemaRange range = RangeOf(cmd::rm, 2);
    for (int r = 1; r <= model::RelayCount(); ++r) {
        // Unused and lock relays are skipped, whatever delay they hold.
        if (!RelayHasWorkingTime(config.RelayType(r)) || range.Holds(config.RelayDelay(r))) {
            continue;
        }
        Fault fault =
            FixOrDefaultFault("Недопустимая величина времени работы реле.",
                              "Время работы может быть задано в диапазоне " + to_string(range.min) +
                                  ".." + to_string(range.max) + " секунд",
                              {cmd::rm, r, 2}, "SG_Reles");
        // Row r of the relays grid, column 2.
        fault.focusRow = r;
        fault.focusColumn = kDelayColumn;
        faults.push_back(std::move(fault));
    }
    return faults;
}

constexpr Rule kReleRules[] = {WorkingTimes};

}  // namespace

RuleTable ReleRules() {
    return kReleRules;
}

}  // namespace zorvel::rules
