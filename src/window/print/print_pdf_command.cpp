/*
 * Runs the PDF command without a window. ParseRequest reads the arguments, and the settings store
 * is loaded as at start-up to choose the model and hand over its secrets. OpenInput then loads
 * FILE, deciphering it with the key file when its name marks it encrypted. The form is rendered to
 * PDF and written to OUT. Each failure writes one message through Fail and returns an exit status
 * from the header. Notices from opening are written, but they do not stop the command.
 */
#include "window/print/print_pdf_command.h"

#include <QFile>
#include <QSettings>
#include <memory>
#include <optional>

#include "files/crypto_file.h"
#include "files/file_blocks.h"
#include "files/open_sequence.h"
#include "model/device_models.h"
#include "platform/settings_store.h"
#include "rules/page_stores.h"
#include "shell/dialog_fonts.h"
#include "shell/qt_text.h"
#include "shell/reg_device.h"
#include "window/file_path.h"
#include "window/open_start_file.h"
#include "window/print/print_job.h"
#include "window/save_config.h"
#include "window/startup.h"

namespace zorvel::window {
namespace {

struct PrintPdfRequest {
    QString output;
    QString input;
    std::optional<QString> keyFile;
    bool withSecrets = false;
};

// Every message starts with the program name and the option, then the subject when one is given.
// For example: "zorvel-configurator --print-pdf: in.cfg: the file cannot be read".
QTextStream& Fail(QTextStream& err, const QString& subject) {
    err << "zorvel-configurator " << kPrintPdfOption << ": ";
    if (!subject.isEmpty()) {
        err << subject << ": ";
    }
    return err;
}

std::optional<PrintPdfRequest> ParseRequest(const QStringList& arguments, QTextStream& err) {
    PrintPdfRequest request;
    QStringList positional;
    // Starts at 1 because arguments[0] is the option itself, as AsksForPrintPdf checks.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "--with-secrets") {
            request.withSecrets = true;
        } else if (argument == "--key-file" && i + 1 < arguments.size()) {
            // A repeated --key-file replaces the earlier one.
            request.keyFile = arguments[++i];
        } else if (argument.startsWith("--")) {
            Fail(err, {}) << "unknown option " << argument << "\n";
            return std::nullopt;
        } else {
            positional << argument;
        }
    }
    // Options may stand anywhere, but exactly two other arguments must remain: OUT first, then
    // FILE.
    if (positional.size() != 2) {
        Fail(err, {}) << "usage: zorvel-configurator " << kPrintPdfOption
                      << " OUT.pdf FILE [--key-file K] [--with-secrets]\n";
        return std::nullopt;
    }
    request.output = positional[0];
    request.input = positional[1];
    return request;
}

// The key of an encrypted file: the first line of the key file, UTF-8, without its line end.
std::optional<std::string> ReadKey(const QString& path, QTextStream& err) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Fail(err, path) << "the key file cannot be read\n";
        return std::nullopt;
    }
    QByteArray line = file.readLine();
    // Strips any mix of CR and LF at the end, so a key file with Windows or Unix line ends gives
    // the same key.
    while (line.endsWith('\n') || line.endsWith('\r')) {
        line.chop(1);
    }
    // The key is read as UTF-8 and passed on in CP1251.
    return ToCp1251(QString::fromUtf8(line));
}

// Opens the file into config as the program's open command does and takes it to what saving it
// unedited would store; an exit status on failure.
std::optional<int> OpenInput(const PrintPdfRequest& request, model::T_ComDevice_Config& config,
                             QTextStream& err) {
    // For a file that is not encrypted, the key stays empty and is passed that way to
    // LoadFormFromFile.
    std::string key;
    try {
        // Whether FILE is encrypted is decided by its name, not its content.
        if (!IsEncryptedFileName(request.input)) {
            files::OpenLoadFromFile(LocalPath(request.input));
        } else {
            // The key file is checked only for an encrypted FILE; for any other FILE a given
            // --key-file is ignored.
            if (!request.keyFile) {
                Fail(err, request.input) << "an encrypted file needs --key-file K\n";
                return kPrintPdfExitUsage;
            }
            const std::optional<std::string> read = ReadKey(*request.keyFile, err);
            if (!read) {
                return kPrintPdfExitNoInput;
            }
            key = *read;
            if (files::LoadCryptoFileIntoBuffer(LocalPath(request.input), key) !=
                files::CryptoStatus::kOk) {
                Fail(err, request.input) << "the file does not decipher with the key\n";
                return kPrintPdfExitDataError;
            }
        }
    } catch (const files::FileReadError&) {
        Fail(err, request.input) << "the file cannot be read\n";
        return kPrintPdfExitNoInput;
    } catch (const files::NotConfigurationError&) {
        Fail(err, request.input) << NotConfigurationText() << "\n";
        return kPrintPdfExitDataError;
    }
    // Both branches arrive here with the file loaded, so the form is taken from it in the same
    // way.
    files::LoadFormFromFile(config, key);
    // The form shows what the pages would: what opening stores is said, as the program says it.
    for (const rules::Notice& notice : rules::OpenedAndUnloaded(config)) {
        Fail(err, request.input) << ToQString(notice.error) << "\n";
    }
    return std::nullopt;
}

}  // namespace

bool AsksForPrintPdf(const QStringList& arguments) {
    // Only the first argument counts: "--print-pdf" anywhere else does not select the command.
    return !arguments.isEmpty() && arguments.first() == kPrintPdfOption;
}

int RunPrintPdf(const QStringList& arguments, QTextStream& err) {
    const std::optional<PrintPdfRequest> request = ParseRequest(arguments, err);
    if (!request) {
        return kPrintPdfExitUsage;
    }
    // The settings choose the current model and hold the family's secrets, as at start-up; this
    // command stores nothing.
    const std::unique_ptr<QSettings> store =
        platform::OpenSettingsStore(ToQString(model::DeviceModel(0).RegistryKey));
    T_RegDevice settings(*store);
    settings.Load();
    HandSecretsToCore(settings);
    InstallFontSubstitutes();

    // The configuration is made for the model that the loaded settings chose, so it must come
    // after settings.Load().
    model::T_ComDevice_Config config(model::CurrentModel());
    if (const std::optional<int> status = OpenInput(*request, config, err)) {
        return *status;
    }
    print::PrintOptions options = print::OptionsForToday();
    options.withSecrets = request->withSecrets;
    const QByteArray pdf = print::PdfOfConfiguration(config, options);
    // An empty PDF and a failed write give the same message and the same status, 73.
    if (pdf.isEmpty() || WriteFileSafely(request->output, pdf, false) != FileFault::None) {
        Fail(err, request->output) << "the PDF file cannot be written\n";
        return kPrintPdfExitCannotCreate;
    }
    return 0;
}

}  // namespace zorvel::window
