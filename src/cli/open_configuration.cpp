/*
 * Opens a configuration file for a command into a T_ComDevice_Config. A plain file is read into
 * the shared text buffer, with its model detected or forced; an encrypted one is deciphered into
 * the buffer with the key. The buffer is then loaded into config, and the desktop program's
 * opening and unloading steps run on it. A failure becomes a message on err and an exit status,
 * while success returns nothing.
 */
#include "cli/open_configuration.h"

#include "cli/cli_command.h"
#include "cli/encrypted_input.h"
#include "files/config_reader.h"
#include "files/config_text_buffer.h"
#include "files/crypto_file.h"
#include "files/file_blocks.h"
#include "files/open_sequence.h"

namespace zorvel::cli {
namespace {

// Fills the shared buffer from a plain file. Throws FileReadError and NotConfigurationError.
void OpenPlain(const std::string& path, std::optional<model::ModelNumber> asModel) {
    if (!asModel) {
        files::OpenLoadFromFile(path);
        return;
    }
    const std::string text = files::ReadFileBlocks(path);
    // Without detection, the text must still pass HoldsConfigLine for the forced model; otherwise
    // it counts as a file that holds no configuration.
    if (!files::HoldsConfigLine(text, *asModel)) {
        throw files::NotConfigurationError(path);
    }
    model::SetCurrentModel(*asModel);
    files::SharedConfigText().SetText(text);
}

// Loads the buffer's text and runs what the pages do to it between opening and saving.
void LoadAsDesktop(model::T_ComDevice_Config& config, const std::string& fileKey,
                   rules::Notices* notices) {
    files::LoadFormFromFile(config, fileKey);
    rules::Notices shown = rules::OpenedAndUnloaded(config);
    // Notices are optional, so the steps run whether or not the caller keeps what opening would
    // show.
    if (notices != nullptr) {
        *notices = std::move(shown);
    }
}

}  // namespace

std::optional<int> OpenConfiguration(std::string_view command, const std::string& path,
                                     const KeyOption& key,
                                     std::optional<model::ModelNumber> asModel,
                                     model::T_ComDevice_Config& config, std::ostream& err,
                                     rules::Notices* notices) {
    const bool encrypted = IsEncryptedPath(path);
    // This is checked before anything is read, so a missing key is a usage error whatever the file
    // holds.
    if (encrypted && !key.key) {
        err << "zorvel-cli " << command << ": " << path
            << ": an encrypted file needs --key KEY or --key-file FILE\n";
        return kExitUsage;
    }
    try {
        if (!encrypted) {
            OpenPlain(path, asModel);
            LoadAsDesktop(config, "", notices);
            return std::nullopt;
        }
        const files::CryptoStatus status = files::LoadCryptoFileIntoBuffer(path, *key.key);
        if (status != files::CryptoStatus::kOk) {
            err << "zorvel-cli " << command << ": " << path << ": " << CryptoFailureText(status)
                << '\n';
            // The CryptoStatus value itself becomes the exit status, which is how statuses 2, 3
            // and 4 arise.
            return static_cast<int>(status);
        }
    } catch (const files::FileReadError& error) {
        err << "zorvel-cli " << command << ": " << error.what() << '\n';
        return kExitNoInput;
    } catch (const files::NotConfigurationError& error) {
        err << "zorvel-cli " << command << ": " << error.what() << '\n';
        return kExitDataError;
    }
    // For an encrypted file, the forced model is set only after deciphering, just before loading;
    // the key is passed on as the configuration's file key.
    if (asModel) {
        model::SetCurrentModel(*asModel);
    }
    LoadAsDesktop(config, *key.key, notices);
    return std::nullopt;
}

}  // namespace zorvel::cli
