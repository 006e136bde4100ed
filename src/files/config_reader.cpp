#include "files/config_reader.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/commands.h"
#include "model/parameter_schema.h"
#include "text/cp1251.h"

namespace zorvel::files {
namespace {

using model::T_ComDevice;
using model::T_ComDevice_Config;
using model::TParamImage;
using model::ValueType;

// The header text of a text that gives none.
constexpr std::string_view kUnknownHeader = "??????";
constexpr int kListItems = T_ComDevice::kListItems;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// Removes the characters with codes up to 32 from the end.
std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Removes them from both ends.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return TrimRight(text);
}

// Whether text starts with key, which is in lower case, whatever the case of its Latin letters.
bool StartsWithKey(std::string_view text, std::string_view key) {
    if (text.size() < key.size())
        return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (text::LowerAscii(text[i]) != key[i])
            return false;
    }
    return true;
}

// The keyed rows of one model in lower case, grouped by their first character and kept in row
// order, so that a lookup tests only the rows that can match.
class KeyIndex {
  public:
    explicit KeyIndex(model::ModelNumber model) {
        for (int row = 0; row < model::kParamRowCount; ++row) {
            const TParamImage& image = model::ParamRow(row);
            if (image.Key.empty() || !model::RowAppliesTo(image, model))
                continue;
            std::string key = text::LowerAscii(image.Key);
            buckets_[static_cast<unsigned char>(key[0])].push_back({std::move(key), row});
        }
    }

    int Find(std::string_view text) const {
        if (text.empty())
            return -1;
        for (const auto& entry : buckets_[static_cast<unsigned char>(text::LowerAscii(text[0]))]) {
            if (StartsWithKey(text, entry.key) &&
                (text.size() == entry.key.size() || IsDigit(text[entry.key.size()]))) {
                return entry.row;
            }
        }
        return -1;
    }

  private:
    struct Entry {
        std::string key;
        int row;
    };
    std::array<std::vector<Entry>, 256> buckets_;
};

const KeyIndex& KeyIndexOf(model::ModelNumber model) {
    static std::array<std::unique_ptr<KeyIndex>, 256> indices;
    auto& index = indices[model];
    if (!index)
        index = std::make_unique<KeyIndex>(model);
    return *index;
}

// Reads the lines of one text; see ReadConfigText.
class ConfigReader {
  public:
    ConfigReader(T_ComDevice& scratch, TLexPipe& pipe, T_ComDevice_Config& config,
                 model::ModelNumber model)
        : scratch_(scratch),
          pipe_(pipe),
          config_(config),
          model_(model),
          listCounts_{scratch.GetListCount(1), scratch.GetListCount(2)} {}

    // The number of lines stored; with stopAtFirst reading ends after the first.
    int Run(bool stopAtFirst = false);

  private:
    void Next(std::uint8_t mode) { pipe_.NextLexeme(mode, lexeme_); }
    bool Is(std::uint8_t kind) const { return lexeme_.Kind == kind; }
    void GiveBack() { pipe_.PushBack(); }

    void CollectHeader(std::string& collected, std::uint8_t& previous);
    std::string_view ReadRestOfLine();
    bool ReadParameter1(const TParamImage& row);
    bool ReadParameter2(const TParamImage& row);
    bool ReadText1();
    bool ReadNumber1();
    bool ReadNumber2();
    bool ReadText2();
    bool ReadList(std::uint8_t list, bool second, bool hasParameter2);
    void StoreInstance(const TParamImage& row, bool kept);

    // The instance the line is read into: the configuration's own for a kept line, else scratch.
    T_ComDevice* line_ = nullptr;
    T_ComDevice& scratch_;
    TLexPipe& pipe_;
    T_ComDevice_Config& config_;
    model::ModelNumber model_;
    TLexema lexeme_;
    // The list counts, which reading keeps from line to line as one instance of its own would.
    std::array<std::uint8_t, 2> listCounts_{};
    bool header_ = true;
    int stored_ = 0;
};

int ConfigReader::Run(bool stopAtFirst) {
    std::string collected;
    if (config_.SlotCount(model::cmd::so) > 1)
        config_.Instance(model::cmd::so, 1).SetPresent(false);
    const bool hasHeader = config_.SlotCount(model::cmd::Zorvel) > 0;
    if (hasHeader)
        config_.Instance(model::cmd::Zorvel, 0).SetText(1, "");

    std::uint8_t previous = kLexEndOfText;
    for (;;) {
        Next(kModeNormal);
        if (header_)
            CollectHeader(collected, previous);
        if (Is(kLexEndOfLine))
            continue;
        if (Is(kLexEndOfText))
            break;

        const int row = FindKey(lexeme_, model_);
        if (row >= 0 && model::ParamRow(row).Cmd != 0) {
            header_ = false;
            const TParamImage& image = model::ParamRow(row);
            const int index = ParseIndex(lexeme_, row);
            // An invalid index leaves the rest of the line to this loop, which skips it.
            if (index < 0)
                continue;
            // Read in place: no copy of the instance a line.
            const int position = index - image.IndexMin;
            const bool kept = position >= 0 && position < config_.SlotCount(image.Cmd);
            line_ = kept ? &config_.Instance(image.Cmd, position) : &scratch_;
            line_->SetIndex(index);
            line_->Bind(model_, image.Cmd, image.Def1, image.Def2);
            line_->SetListCount(1, listCounts_[0]);
            line_->SetListCount(2, listCounts_[1]);
            if (ReadParameter1(image))
                ReadParameter2(image);
            StoreInstance(image, kept);
            listCounts_ = {line_->GetListCount(1), line_->GetListCount(2)};
            if (stopAtFirst && stored_ > 0)
                return stored_;
        } else {
            ReadRestOfLine();
        }
    }

    if (!hasHeader)
        return stored_;
    auto& header = config_.Instance(model::cmd::Zorvel, 0);
    if (collected.empty())
        collected = kUnknownHeader;
    if (header.GetText(1).empty())
        header.SetText(1, collected);
    return stored_;
}

// A text without a header line gets the text of its first line(s) as header, up to the first key.
void ConfigReader::CollectHeader(std::string& collected, std::uint8_t& previous) {
    const bool afterWordOrNumber = previous == kLexWord || previous == kLexNumber;
    switch (lexeme_.Kind) {
        case kLexEndOfLine:
            if (!collected.empty())
                header_ = false;
            break;
        case kLexWord: {
            if (afterWordOrNumber)
                collected += ' ';
            const int row = FindKey(lexeme_, model_);
            if (row >= 0 && model::ParamRow(row).Cmd != 0) {
                header_ = false;
            } else {
                // The key lookup has always taken the word in lower case.
                for (const char c : lexeme_.Text)
                    collected += text::LowerAscii(c);
                collected += ' ';
                collected += ReadRestOfLine();
            }
            break;
        }
        case kLexNumber:
            if (afterWordOrNumber)
                collected += ' ';
            collected += std::to_string(lexeme_.Number);
            break;
        case kLexDot:
            collected += '.';
            break;
        case kLexComma:
            collected += ',';
            break;
        case kLexDash:
            collected += '-';
            break;
        default:
            header_ = false;
            break;
    }
    previous = lexeme_.Kind;
}

// The rest of the line as a "STR+" value: whatever stands where the "-" would, then everything
// up to the line end, trailing blanks removed. A lone key yields the end-of-line text.
std::string_view ConfigReader::ReadRestOfLine() {
    Next(5);
    if (!Is(kLexEndOfLine))
        Next(kModeRestOfLine);
    return TrimRight(lexeme_.Text);
}

bool ConfigReader::ReadParameter1(const TParamImage& row) {
    switch (row.Type1) {
        case ValueType::None:
        case ValueType::Str:
            return ReadText1();
        case ValueType::Dig:
            return ReadNumber1();
        case ValueType::StrPlus:
            line_->SetText(1, ReadRestOfLine());
            return true;
        case ValueType::DigList:
            Next(5);
            if (!Is(kLexDash)) {
                GiveBack();
                return false;
            }
            return ReadList(1, false, row.Type2 != ValueType::None);
    }
    return false;
}

bool ConfigReader::ReadParameter2(const TParamImage& row) {
    switch (row.Type2) {
        case ValueType::Dig:
            return ReadNumber2();
        case ValueType::Str:
            return ReadText2();
        case ValueType::DigList:
            Next(3);
            if (!Is(kLexDot)) {
                GiveBack();
                return false;
            }
            return ReadList(2, true, true);
        case ValueType::None:
        case ValueType::StrPlus:
            return true;
    }
    return false;
}

bool ConfigReader::ReadText1() {
    Next(5);
    if (!Is(kLexDash)) {
        GiveBack();
        return false;
    }
    Next(kModeString);
    if (Is(kLexEndOfLine)) {
        line_->SetText(1, "");
        return true;
    }
    if (Is(kLexWord)) {
        line_->SetText(1, Trim(lexeme_.Text));
        return true;
    }
    GiveBack();
    if (Is(kLexDot)) {
        line_->SetText(1, "");
        return true;
    }
    return false;
}

bool ConfigReader::ReadNumber1() {
    Next(5);
    if (!Is(kLexDash)) {
        GiveBack();
        return false;
    }
    Next(kModeNormal);
    if (Is(kLexNumber)) {
        line_->SetNum(1, lexeme_.Number);
        return true;
    }
    if (Is(kLexEndOfLine)) {
        line_->SetNum(1, 0);
        return true;
    }
    GiveBack();
    if (Is(kLexDot) || Is(kLexComma)) {
        line_->SetNum(1, 0);
        return true;
    }
    return false;
}

bool ConfigReader::ReadNumber2() {
    Next(3);
    if (Is(kLexEndOfLine)) {
        line_->SetNum(2, 0);
        return true;
    }
    if (Is(kLexDot)) {
        Next(2);
        if (Is(kLexNumber) || Is(kLexEndOfLine)) {
            line_->SetNum(2, Is(kLexNumber) ? lexeme_.Number : 0);
            return true;
        }
    }
    GiveBack();
    return false;
}

bool ConfigReader::ReadText2() {
    Next(3);
    if (Is(kLexEndOfLine)) {
        line_->SetText(2, "");
        return true;
    }
    if (Is(kLexDot)) {
        Next(kModeString);
        if (Is(kLexEndOfLine) || Is(kLexWord)) {
            line_->SetText(2, Is(kLexWord) ? Trim(lexeme_.Text) : std::string_view());
            return true;
        }
    }
    GiveBack();
    return false;
}

// Items separated by ","; an empty position is an item 0. After the "-" (list 1) or "." (list 2)
// that opens it. A list 1 followed by a line end is complete only when no parameter 2 follows.
bool ConfigReader::ReadList(std::uint8_t list, bool second, bool hasParameter2) {
    line_->SetListCount(list, 0);
    for (int n = 1; n <= kListItems; ++n) {
        Next(kModeNormal);
        if (Is(kLexNumber)) {
            line_->SetItem(list, n, lexeme_.Number);
            line_->SetListCount(list, static_cast<std::uint8_t>(n));
            Next(kModeNormal);
            if (Is(kLexComma))
                continue;
            GiveBack();
            if (Is(kLexDot))
                return true;
            if (Is(kLexEndOfLine))
                return second || !hasParameter2;
            return false;
        }
        if (Is(kLexComma)) {
            line_->SetListCount(list, static_cast<std::uint8_t>(n));
            continue;
        }
        if (Is(kLexEndOfLine) || Is(kLexDot)) {
            line_->SetListCount(list, static_cast<std::uint8_t>(n));
            if (Is(kLexDot))
                GiveBack();
            return true;
        }
        GiveBack();
        return false;
    }
    return true;
}

void ConfigReader::StoreInstance(const TParamImage& row, bool kept) {
    const auto checkRange = [&](std::uint8_t p, ValueType type, std::int32_t min, std::int32_t def,
                                std::int32_t max) {
        if (min < 0)
            return;
        if (type == ValueType::Dig) {
            const int v = line_->GetNum(p);
            if (v < min || v > max)
                line_->SetNum(p, def);
        } else if (type == ValueType::DigList) {
            // Items past those the line gave are empty: Bind emptied them.
            for (int i = 1; i <= line_->GetListCount(p); ++i) {
                const int v = line_->GetItem(p, i);
                if (v < min || v > max)
                    line_->SetItem(p, i, 0);
            }
        }
    };
    checkRange(1, row.Type1, row.Min1, row.Def1, row.Max1);
    checkRange(2, row.Type2, row.Min2, row.Def2, row.Max2);

    if (row.Cmd == model::cmd::ua && !line_->GetText(2).empty()) {
        // Key codes are held in the reverse character order of the file.
        std::string code = line_->GetText(2);
        if (code.find('*') != std::string::npos) {
            code.assign(12, '*');
        } else {
            if (code.size() < 12)
                code.append(12 - code.size(), '0');
            code = text::UpperAscii(code);
            code.assign(code.rbegin(), code.rend());
        }
        line_->SetText(2, code);
    }
    // A phone of type 0 has no number.
    if (row.Cmd == model::cmd::dn && line_->GetNum(1) == 0)
        line_->SetText(2, "");

    if (kept) {
        line_->SetPresent(true);
        ++stored_;
    }
}

}  // namespace

bool TextValueCarries(model::ValueType type, unsigned char c) {
    if (ReadsAsLineFeed(c) || EndsLine(c)) {
        return false;
    }
    return type == ValueType::StrPlus || !EndsWord(c);
}

int FindKey(const TLexema& lexeme, model::ModelNumber model) {
    return KeyIndexOf(model).Find(lexeme.Text);
}

int ParseIndex(const TLexema& lexeme, int row) {
    const TParamImage& image = model::ParamRow(row);
    if (!model::HasIndex(image))
        return image.IndexMin;
    const std::string_view rest = std::string_view(lexeme.Text).substr(image.Key.size());
    if (rest.empty())
        return image.IndexMin;
    const int max = image.IndexMax < 0 ? -image.IndexMax : image.IndexMax;
    int value = 0;
    for (const char c : rest) {
        if (!IsDigit(c))
            return -1;
        value = value * 10 + (c - '0');
        // Stops before the value can overflow: anything this large is out of range anyway.
        if (value > max)
            return -1;
    }
    return value < image.IndexMin ? -1 : value;
}

void ReadConfigText(model::T_ComDevice& scratch, TLexPipe& pipe, model::T_ComDevice_Config& config,
                    model::ModelNumber model) {
    const auto m = model == model::kCurrentOrNoModel ? model::CurrentModel() : model;
    ConfigReader(scratch, pipe, config, m).Run();
}

bool HoldsConfigLine(std::string_view text, model::ModelNumber model) {
    // Kept between calls and rebuilt only for another model: the answer depends on the slot sizes
    // alone, which follow the model, not on what an earlier text left in the instances.
    thread_local model::T_ComDevice_Config config(model);
    if (config.Model() != model)
        config.Rebuild(model);
    model::T_ComDevice scratch;
    TLexPipe pipe;
    pipe.SetSource(std::string(text));
    return ConfigReader(scratch, pipe, config, model).Run(true) > 0;
}

}  // namespace zorvel::files
