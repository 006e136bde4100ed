// The open sequence of a plain configuration file over arbitrary bytes: model detection, reading
// and writing. Any crash, hang or sanitizer report is a fault, and so is a written text that does
// not read back to itself.
//
// A written text holds a line for every instance of the model, most of them the defaults' lines,
// which read back once per model. An input's round trip then reads back only the lines that differ
// from the defaults' text, over the defaults, so that an input costs about one reading and two
// writings of its model rather than three readings, a detection and two writings of the whole text.
// Whatever that shortcut cannot vouch for goes through the whole round trip, and so does one input
// in sixty-four, picked by its bytes, which keeps the lines' interplay under test.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/config_text_buffer.h"
#include "files/config_writer.h"
#include "files/lexer.h"
#include "files/model_detection.h"
#include "files/model_switch.h"
#include "files/open_sequence.h"
#include "files/text_routines.h"
#include "fuzz_opening.h"
#include "model/com_device_config.h"
#include "model/commands.h"
#include "model/parameter_schema.h"

namespace {

namespace files = zorvel::files;
namespace model = zorvel::model;
using Lines = std::vector<std::string>;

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

// A configuration opened as the desktop opens one and the lines saving writes of it. Each use keeps
// its own between inputs, so that an input costs reading and writing, not memory.
struct Opened {
    model::T_ComDevice_Config config{model::kDefaultModel};
    Lines lines;
};

// Reads the shared buffer into opened and writes its lines, unless told not to.
void Open(Opened& opened, bool write = true) {
    files::LoadFormFromFile(opened.config, "");
    opened.lines.clear();
    if (write)
        files::WriteConfigText(opened.config, opened.lines, model::CurrentModel());
}

// The text the opened input saves as.
std::string Save() {
    static Opened opened;
    Open(opened);
    return files::JoinLines(opened.lines);
}

// The lines a text saves as when opened as the current model.
Lines ReadBack(std::string_view text) {
    static Opened opened;
    files::SharedConfigText().SetText(text);
    Open(opened);
    return opened.lines;
}

// Whether every instance of both holds the same values: what the writer writes of them, whatever
// their presence and list counts, besides the mark of the SMS event sets.
bool SameValues(const model::T_ComDevice_Config& a, const model::T_ComDevice_Config& b) {
    if (a.Model() != b.Model() || a.HasSmsEventSets() != b.HasSmsEventSets())
        return false;
    for (int c = 0; c < model::T_ComDevice_Config::kSlotCount; ++c) {
        const auto command = static_cast<std::uint8_t>(c);
        if (a.SlotCount(command) != b.SlotCount(command))
            return false;
        for (int pos = 0; pos < a.SlotCount(command); ++pos) {
            const model::T_ComDevice& x = a.Instance(command, pos);
            const model::T_ComDevice& y = b.Instance(command, pos);
            if (x.Index() != y.Index() || x.GetNum(1) != y.GetNum(1) ||
                x.GetNum(2) != y.GetNum(2) || x.GetText(1) != y.GetText(1) ||
                x.GetText(2) != y.GetText(2) || !std::ranges::equal(x.Items(1), y.Items(1)) ||
                !std::ranges::equal(x.Items(2), y.Items(2))) {
                return false;
            }
        }
    }
    return true;
}

// The text before a line's first "-": its key and index.
std::string_view KeyOf(std::string_view line) {
    return line.substr(0, line.find('-'));
}

// Whether the line's key names the command of the model.
bool NamesCommand(std::string_view key, std::uint8_t command, model::ModelNumber m) {
    const int row = model::FindParam(command, m);
    if (row < 0)
        return false;
    const std::string& name = model::ParamRow(row).Key;
    return !name.empty() && key.starts_with(name) &&
           key.find_first_not_of("0123456789", name.size()) == std::string_view::npos;
}

// The text a model's configuration saves as when nothing differs from its defaults, once it has
// settled, and what may be read back over it line by line.
struct DefaultsText {
    Lines lines;
    // Reading begins by clearing the header and the marker of the SMS event sets, so their lines
    // are always read back.
    std::vector<bool> alwaysRead;
    // Whether the lines of an input may be read back over the defaults: the text settles and opens
    // as its own model.
    bool usable = false;
};

DefaultsText MakeDefaultsText(model::ModelNumber m) {
    DefaultsText defaults;
    defaults.lines = ReadBack("");
    for (int round = 0; round < 3 && !defaults.usable; ++round) {
        Lines again = ReadBack(files::JoinLines(defaults.lines));
        defaults.usable = again == defaults.lines;
        defaults.lines = std::move(again);
    }
    const std::string text = files::JoinLines(defaults.lines);
    defaults.usable = defaults.usable && files::DetectModelFromText(text, m) == m;
    for (const std::string& line : defaults.lines) {
        const std::string_view key = KeyOf(line);
        defaults.alwaysRead.push_back(NamesCommand(key, model::cmd::Zorvel, m) ||
                                      NamesCommand(key, model::cmd::so, m));
    }
    return defaults;
}

const DefaultsText& DefaultsTextOf(model::ModelNumber m) {
    static std::array<std::unique_ptr<DefaultsText>, model::kLastModel + 1> texts;
    auto& text = texts[m];
    if (!text)
        text = std::make_unique<DefaultsText>(MakeDefaultsText(m));
    return *text;
}

// The model a written text opens as, for models 15 to 20 whose text differs from the defaults'
// text in that model's lines alone: detection then sees the defaults' lines but for `vc`, so its
// answer is kept for each `vc` line.
model::ModelNumber ModelOfWrittenText(const Lines& written, const std::string& deviceTypeLine) {
    const model::ModelNumber m = model::CurrentModel();
    static std::map<std::pair<model::ModelNumber, std::string>, model::ModelNumber> detected;
    const auto key = std::make_pair(m, deviceTypeLine);
    auto found = detected.find(key);
    if (found == detected.end())
        found =
            detected.emplace(key, files::DetectModelFromText(files::JoinLines(written), m)).first;
    return found->second;
}

// Whether any character of the line would end it on reading.
bool BreaksLine(std::string_view line) {
    return std::any_of(line.begin(), line.end(), [](char c) {
        const auto byte = static_cast<std::uint8_t>(c);
        return files::EndsLine(byte) || files::ReadsAsLineFeed(byte);
    });
}

// The round trip read back over the defaults: true when the written lines that differ from the
// defaults' text, read alone, give the values written or write the same text again, but for what
// reading drops from the header line. The writer leaves out `vc` while it is 0 and the SMS event
// sets while unmarked, so written lines of theirs may stand between the defaults' lines. False when
// the shortcut cannot vouch for the text (other lines, a line that would break, a device type that
// names another model) or when it finds a difference, which the whole round trip then judges.
// opensAs, when given, learns the model the text opens as when that is another one.
bool ReadsBackOverTheDefaults(const Opened& opened, model::ModelNumber* opensAs = nullptr) {
    const Lines& written = opened.lines;
    const model::ModelNumber m = model::CurrentModel();
    const DefaultsText& defaults = DefaultsTextOf(m);
    if (!defaults.usable || written.empty())
        return false;
    std::string changed;
    std::string deviceTypeLine;
    std::size_t d = 0;
    for (const std::string& line : written) {
        const std::string_view key = KeyOf(line);
        const bool inDefaults = d < defaults.lines.size() && key == KeyOf(defaults.lines[d]);
        if (inDefaults && line == defaults.lines[d] && !defaults.alwaysRead[d]) {
            ++d;
            continue;
        }
        if (!inDefaults && !NamesCommand(key, model::cmd::so, m) &&
            !NamesCommand(key, model::cmd::vc, m)) {
            return false;
        }
        if (BreaksLine(line))
            return false;
        if (SharesTheSignatureOfFifteen(m) && NamesCommand(key, model::cmd::vc, m))
            deviceTypeLine = line;
        d += inDefaults ? 1 : 0;
        changed += line;
        changed += "\r\n";
    }
    if (d != defaults.lines.size())
        return false;
    if (!deviceTypeLine.empty()) {
        const model::ModelNumber detected = ModelOfWrittenText(written, deviceTypeLine);
        if (detected != m) {
            if (opensAs != nullptr)
                *opensAs = detected;
            return false;
        }
    }
    static Opened back;
    files::SharedConfigText().SetText(changed);
    Open(back, false);
    if (SameValues(back.config, opened.config))
        return true;
    files::WriteConfigText(back.config, back.lines, m);
    const Lines& again = back.lines;
    return again.size() == written.size() &&
           HeaderAndRest(again.front()).first == HeaderAndRest(written.front()).first &&
           std::equal(again.begin() + 1, again.end(), written.begin() + 1);
}

// The whole round trip: opening the written text again keeps the model and gives the same text,
// but for what reading drops from the header line. Model 14's default `so` partitions exceed the
// four its schema reads back, so its text settles one round later. Models 15 to 20 share one
// signature and are told apart by `vc`, whose ranges overlap: a type one of them accepts may name
// another (model 17 takes 21, which names model 16), so a text read with one of them may open as
// another once. Unless whole, the shortcut may vouch for the second round. opensAs, unless
// kCurrentOrNoModel, is the model that detection is known to give the written text: it is not
// detected again.
void WholeRoundTrip(const Lines& writtenLines, bool whole, model::ModelNumber opensAs) {
    const std::string written = files::JoinLines(writtenLines);
    const model::ModelNumber m = model::CurrentModel();
    if (opensAs != model::kCurrentOrNoModel) {
        files::SwitchCurrentModel(opensAs);
        files::SharedConfigText().SetText(written);
    } else {
        files::OpenLoadFromText(written);
    }
    const model::ModelNumber reopened = model::CurrentModel();
    static Opened reopenedText;
    Open(reopenedText);
    const std::string again = files::JoinLines(reopenedText.lines);
    if (reopened != m) {
        if (!SharesTheSignatureOfFifteen(m) || !SharesTheSignatureOfFifteen(reopened))
            std::abort();
        // The text as the other model is that model's input of its own.
        if (!whole && ReadsBackOverTheDefaults(reopenedText))
            return;
        files::OpenLoadFromText(again);
        if (model::CurrentModel() != reopened || !SameButForHeader(Save(), again))
            std::abort();
        return;
    }
    if (SameButForHeader(again, written))
        return;
    if (m != 14)
        std::abort();
    files::OpenLoadFromText(again);
    if (Save() != again)
        std::abort();
}

// One input in sixty-four, picked by its bytes so that a finding repeats.
bool TakesTheWholeRoundTrip(const std::uint8_t* data, std::size_t size) {
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return hash % 64 == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzOpening opening(data, size);
    if (!opening.Opened())
        return 0;
    static Opened input;
    Open(input);
    const bool whole = TakesTheWholeRoundTrip(data, size);
    model::ModelNumber opensAs = model::kCurrentOrNoModel;
    if (!whole && ReadsBackOverTheDefaults(input, &opensAs))
        return 0;
    WholeRoundTrip(input.lines, whole, opensAs);
    return 0;
}
