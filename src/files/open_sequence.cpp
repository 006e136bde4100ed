#include "files/open_sequence.h"

#include "files/config_reader.h"
#include "files/config_text_buffer.h"
#include "files/file_blocks.h"
#include "files/model_detection.h"
#include "files/model_switch.h"
#include "model/commands.h"
#include "model/current_model.h"

namespace zorvel::files {
namespace {

// A configuration opened from an encrypted file keeps its key as both the new and the current
// file key.
void CompleteFileKeys(model::T_ComDevice_Config& config, const std::string& fileKey) {
    auto& newKey = config.Instance(model::cmd::ks, 0);
    auto& currentKey = config.Instance(model::cmd::ks, 1);
    if (newKey.GetText(1).empty()) {
        newKey.SetText(1, currentKey.GetText(1).empty() ? fileKey : currentKey.GetText(1));
    }
    if (currentKey.GetText(1).empty() && !fileKey.empty())
        currentKey.SetText(1, fileKey);
}

// The configuration rebuilt for the current model and filled from the shared text buffer.
void ReadBufferAsCurrentModel(model::T_ComDevice_Config& config) {
    config.Rebuild(model::CurrentModel());
    model::T_ComDevice scratch;
    TLexPipe pipe;
    pipe.SetSource(SharedConfigText().Text());
    ReadConfigText(scratch, pipe, config, model::kCurrentOrNoModel);
}

}  // namespace

NotConfigurationError::NotConfigurationError(const std::string& path)
    : std::runtime_error(path + ": " + std::string(kNotConfigurationText)), path_(path) {}

void OpenLoadFromFile(const std::string& path) {
    if (path.empty()) {
        SharedConfigText().Clear();
        return;
    }
    // One read serves detection and loading alike.
    if (!OpenLoadFromText(ReadFileBlocks(path)))
        throw NotConfigurationError(path);
}

bool OpenLoadFromText(std::string_view text, model::ModelNumber fallback) {
    if (!SwitchToModelOfText(text, fallback))
        return false;
    SharedConfigText().SetText(text);
    return true;
}

bool SwitchToModelOfText(std::string_view text, model::ModelNumber fallback) {
    const model::ModelNumber m = DetectModelFromText(text, fallback);
    if (!HoldsConfigLine(text, m))
        return false;
    SwitchCurrentModel(m);
    return true;
}

void LoadFormFromFile(model::T_ComDevice_Config& config, const std::string& fileKey) {
    ReadBufferAsCurrentModel(config);
    CompleteFileKeys(config, fileKey);
}

void ReadBackWrittenText(std::string_view text, model::T_ComDevice_Config& config) {
    const ScopedConfigText keepText;
    SharedConfigText().SetText(text);
    ReadBufferAsCurrentModel(config);
}

void LoadDetachedFromFile(const std::string& path, model::T_ComDevice_Config& config) {
    const std::string text = ReadFileBlocks(path);
    if (!HoldsConfigLine(text, DetectModelFromText(text)))
        throw NotConfigurationError(path);
    LoadDetachedFromText(text, config);
}

void LoadDetachedFromText(std::string_view text, model::T_ComDevice_Config& config) {
    const model::ScopedCurrentModel keepModel(model::CurrentModel());
    const ScopedConfigText keepText;
    // Set directly: the switch notification would tell the program a new model is current.
    model::SetCurrentModel(DetectModelFromText(text));
    SharedConfigText().SetText(text);
    LoadFormFromFile(config, "");
}

}  // namespace zorvel::files
