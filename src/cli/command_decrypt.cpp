/*
 * Implements decrypt. A key and exactly one FILE are required, and the file is decrypted with
 * LoadCryptoFile under a scoped current model. On success the plaintext is written to out as it
 * is. A crypto failure's status becomes the exit code directly, and a read failure gives 66.
 */
#include <string>

#include "cli/command_options.h"
#include "cli/crypto_commands.h"
#include "cli/encrypted_input.h"
#include "cli/key_option.h"
#include "files/crypto_file.h"
#include "files/file_blocks.h"

namespace zorvel::cli {
namespace {

constexpr std::string_view kName = "decrypt";

}  // namespace

int RunDecrypt(CommandContext& context) {
    // TakeKeyOption edits context.args in place, so the parser below sees only the remaining
    // arguments.
    const KeyOption key = TakeKeyOption(context.args);
    if (key.status != kExitOk) {
        context.err << "zorvel-cli decrypt: " << key.error << '\n';
        return key.status;
    }
    const auto args = ParseFileCommandArgs(kName, context.args, {"--current"}, context.err);
    if (!args)
        return kExitUsage;
    // The key is checked only after parsing, so a malformed command line is reported as such
    // first.
    if (!key.key) {
        context.err << "zorvel-cli decrypt: give the key with --key KEY or --key-file FILE\n";
        return kExitUsage;
    }
    if (args->operands.size() != 1) {
        context.err << "zorvel-cli decrypt: give exactly one FILE\n";
        return kExitUsage;
    }

    const std::string& path = args->operands.front();
    const model::ScopedCurrentModel scoped(args->current);
    try {
        const files::CryptoText result = files::LoadCryptoFile(path, *key.key);
        if (result.status != files::CryptoStatus::kOk) {
            context.err << "zorvel-cli decrypt: " << path << ": "
                        << CryptoFailureText(result.status) << '\n';
            // The CryptoStatus value itself is the exit status, so its values must stay apart from
            // the other exit codes.
            return static_cast<int>(result.status);
        }
        context.out << result.text;
        // Flushing here means the whole plaintext is written before the exit status is returned.
        context.out.flush();
        return kExitOk;
    } catch (const files::FileReadError& error) {
        context.err << "zorvel-cli decrypt: " << error.what() << '\n';
        return kExitNoInput;
    }
}

}  // namespace zorvel::cli
