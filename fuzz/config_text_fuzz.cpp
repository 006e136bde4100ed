// The open sequence of a plain configuration file over arbitrary bytes: model detection, reading
// and writing. Any crash, hang or sanitizer report is a fault, and so is a written text that does
// not read back to itself.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/config_writer.h"
#include "files/open_sequence.h"
#include "files/text_routines.h"
#include "fuzz_opening.h"
#include "model/com_device_config.h"
#include "model/commands.h"

namespace {

namespace files = zorvel::files;
namespace model = zorvel::model;

// The text's header line as reading takes it back, and the rest of the text. A text without a
// header line takes its first words as header; they may end in blanks or control characters, which
// reading the written header line drops like at the end of every "STR+" value, and a header left
// empty reads as the unknown header.
std::pair<std::string_view, std::string_view> HeaderAndRest(std::string_view text) {
    const std::size_t lineEnd = std::min(text.find("\r\n"), text.size());
    std::size_t end = lineEnd;
    while (end > 0 && static_cast<unsigned char>(text[end - 1]) <= 32)
        --end;
    std::string_view header = text.substr(0, end);
    if (header == "Zorvel-")
        header = "Zorvel-??????";
    return {header, text.substr(lineEnd)};
}

// Whether two written texts read back alike: the same but for what reading drops from the header.
bool SameButForHeader(std::string_view a, std::string_view b) {
    return HeaderAndRest(a) == HeaderAndRest(b);
}

// Models 15 to 20, which detection tells apart by `vc` alone.
bool SharesTheSignatureOfFifteen(model::ModelNumber m) {
    return m >= 15 && m <= 20;
}

// Loads the buffer's text as opening does and writes it as saving does. The configuration and the
// lines are kept between inputs, so that an input costs reading and writing, not memory.
std::string Save() {
    static model::T_ComDevice_Config config(model::kDefaultModel);
    static std::vector<std::string> lines;
    files::LoadFormFromFile(config, "");
    lines.clear();
    files::WriteConfigText(config, lines, model::CurrentModel());
    return files::JoinLines(lines);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzOpening opening(data, size);
    if (!opening.Opened())
        return 0;
    const std::string written = Save();

    // Opening the written text again keeps the model and gives the same text, but for what reading
    // drops from the header line. Model 14's default `so` partitions exceed the four its schema
    // reads back, so its text settles one round later. Models 15 to 20 share one signature and are
    // told apart by `vc`, whose ranges overlap: a type one of them accepts may name another (model
    // 17 takes 21, which names model 16), so a text read with one of them may open as another once.
    const model::ModelNumber m = model::CurrentModel();
    files::OpenLoadFromText(written);
    const model::ModelNumber reopened = model::CurrentModel();
    const std::string again = Save();
    if (reopened != m) {
        if (!SharesTheSignatureOfFifteen(m) || !SharesTheSignatureOfFifteen(reopened))
            std::abort();
        files::OpenLoadFromText(again);
        if (model::CurrentModel() != reopened || !SameButForHeader(Save(), again))
            std::abort();
        return 0;
    }
    if (SameButForHeader(again, written))
        return 0;
    if (m != 14)
        std::abort();
    files::OpenLoadFromText(again);
    if (Save() != again)
        std::abort();
    return 0;
}
