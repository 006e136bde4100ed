/*
 * Builds schema ranges and the two kinds of fault the rule files share, converting the UTF-8 texts
 * to CP1251.
 */
#include "rules/range_rule.h"

#include "model/parameter_schema.h"
#include "text/cp1251.h"

namespace zorvel::rules {

SchemaRange RangeOf(std::uint8_t cmd, int param) {
    // Holds treats both bounds as inclusive.
    return {model::ParamLimit(cmd, param, model::kLimitMin),
            model::ParamLimit(cmd, param, model::kLimitMax)};
}

Fault FixOrDefaultFault(const std::string& errorUtf8, const std::string& recommendationUtf8,
                        ParamRef target, const char* focus) {
    // Built as a fix-only fault first, then widened with the default answer and the value that
    // answer resets.
    Fault fault = FixOnlyFault(errorUtf8, recommendationUtf8, focus);
    fault.answers = Answers::FixOrDefault;
    fault.defaultTarget = target;
    return fault;
}

Fault FixOnlyFault(const std::string& errorUtf8, const std::string& recommendationUtf8,
                   const char* focus) {
    return Fault{text::Utf8ToCp1251(errorUtf8), text::Utf8ToCp1251(recommendationUtf8),
                 Answers::FixOnly, std::nullopt, focus};
}

}  // namespace zorvel::rules
