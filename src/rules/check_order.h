#pragma once

#include <span>
#include <string_view>

#include "model/current_model.h"
#include "rules/page_id.h"
#include "rules/rule.h"

namespace zorvel::rules {

// One page of the overall check: the page, its tab caption, whether the check runs it for a
// model, and its rules.
struct PageRules {
    PageId page;
    std::string_view caption;  // UTF-8
    bool (*runs)(model::ModelNumber model);
    RuleTable rules;
};

// The page checks in the order of the overall check, the one list both the desktop program and
// the command-line check follow. The extensions page has no check; "Общие" is checked last. Pages
// whose rules are still empty pass.
std::span<const PageRules> CheckAllOrder();

// The caption of the page's tab as the model shows it, which messages name the page by.
std::string_view TabCaption(const PageRules& page, model::ModelNumber model);

}  // namespace zorvel::rules
