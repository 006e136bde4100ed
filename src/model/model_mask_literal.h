#pragma once

#include <string_view>

#include "model/parameter_schema.h"

namespace zorvel::model {

// A model mask in its readable form: "all", "none" or a list of models and
// ranges such as "1-9,11-21,26". Evaluated at compile time, so a malformed text does not build.
consteval ModelMask Models(std::string_view text) {
    if (text == "all")
        return kAllModelsBit;
    if (text == "none")
        return 0;
    ModelMask mask = 0;
    std::size_t pos = 0;
    auto number = [&]() {
        int value = 0;
        if (pos >= text.size() || text[pos] < '0' || text[pos] > '9')
            throw "model number expected";
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos++] - '0');
        }
        if (value < 1 || value > 31)
            throw "model number out of 1..31";
        return value;
    };
    while (pos < text.size()) {
        const int first = number();
        int last = first;
        if (pos < text.size() && text[pos] == '-') {
            ++pos;
            last = number();
        }
        if (last < first)
            throw "reversed model range";
        for (int m = first; m <= last; ++m)
            mask |= ModelMask{1} << m;
        if (pos < text.size() && text[pos++] != ',')
            throw "',' expected";
    }
    return mask;
}

}  // namespace zorvel::model
