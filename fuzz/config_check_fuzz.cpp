// The overall check over arbitrary bytes, as the desktop program and `zorvel-cli check` run it:
// the text opened with its model detected, loaded, put through what the pages store on opening
// and normalise on saving, then every rule of every page the model checks, and the defaults the
// error dialog offers stored. Any crash, hang or sanitizer report is a fault, and so is a message
// with a line feed, which the dialog and the command-line report cannot show on one line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/open_sequence.h"
#include "fuzz_opening.h"
#include "model/com_device_config.h"
#include "rules/check_order.h"
#include "rules/fault.h"
#include "rules/page_stores.h"
#include "text/cp1251.h"

namespace {

namespace files = zorvel::files;
namespace model = zorvel::model;
namespace rules = zorvel::rules;

// A message shown to the user: no line feed or NUL; the error dialog breaks lines with CR.
void RequireShowable(const std::string& cp1251) {
    const std::string utf8 = zorvel::text::Cp1251ToUtf8(cp1251);
    if (std::any_of(utf8.begin(), utf8.end(), [](char c) { return c == '\n' || c == '\0'; }))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzOpening opening(data, size);
    if (!opening.Opened())
        return 0;

    const model::ModelNumber m = model::CurrentModel();
    model::T_ComDevice_Config config(m);
    files::LoadFormFromFile(config, "");
    for (const rules::Notice& notice : rules::OpenedAndUnloaded(config)) {
        RequireShowable(notice.error);
        RequireShowable(notice.recommendation);
    }
    std::vector<rules::Fault> faults;
    for (const rules::PageRules& page : rules::CheckAllOrder()) {
        if (!page.runs(m))
            continue;
        for (const rules::Rule rule : page.rules) {
            for (rules::Fault& fault : rule(config)) {
                RequireShowable(fault.error);
                RequireShowable(fault.recommendation);
                faults.push_back(std::move(fault));
            }
        }
    }
    // "Установить "по-умолчанию"" for every fault that offers it.
    for (const rules::Fault& fault : faults)
        rules::StoreDefault(fault, config);
    return 0;
}
