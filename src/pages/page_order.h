#pragma once

#include "rules/page_order.h"

// The pages see the page orders of the rules under their own namespace.
namespace zorvel::pages {

using rules::CheckOrder;
using rules::CreateOrder;
using rules::kPageCount;
using rules::ModelHas;
using rules::ModelHasIndexed;
using rules::PageId;
using rules::RedrawOrder;
using rules::TabShown;
using rules::UnLoadOrder;

}  // namespace zorvel::pages
