/*
 * Runs the built program as a child process with --print-pdf OUT.pdf FILE and checks the PDF it
 * writes, or its exit status and error text for each fault. Run strips the display variables so
 * the program runs without a display, points HOME and XDG_CONFIG_HOME into a temporary folder so
 * runs share no settings, and waits up to two minutes. Input files go into the same folder: plain
 * configuration text, a text with secrets, an encrypted file with its key files, or bytes that are
 * not a configuration.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "files/crypto/crypto_file_builder.h"
#include "gui/open/open_fixture.h"
#include "gui/print/pdf_text.h"

namespace zorvel::window::testing {
namespace {

// The outcome of one run: exit status and the program's standard error as text.
struct Outcome {
    int exitCode = -1;
    QString errors;
};

// Runs the desktop program with --print-pdf where there is no display, with its own settings.
class PrintPdfOption : public ::testing::Test {
  protected:
    Outcome Run(const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With these removed, the program starts as it would with no display at all.
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        // Settings go into the temporary folder, so no run reads another's or the user's own.
        environment.insert("XDG_CONFIG_HOME", dir_.filePath("config"));
        environment.insert("HOME", dir_.path());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(dir_.path());
        process.start(ZORVEL_CONFIGURATOR, QStringList{"--print-pdf"} + arguments);
        // On time-out the test fails and the process is killed before the outcome is read.
        if (!process.waitForFinished(120000)) {
            ADD_FAILURE() << "the program did not end";
            process.kill();
        }
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
    }

    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    QString ConfigFile(model::ModelNumber m, const std::string& alias) {
        // Named after the model, e.g. m9.ini for model 9.
        const QString path = PathOf(QString("m%1.ini").arg(m));
        // The last argument becomes the identifier's tail: "ABC" prints as 0000-0000-0ABC.
        WriteFile(path, ConfigFileText(m, alias, "ABC"));
        return path;
    }

    QTemporaryDir dir_;
};

TEST_F(PrintPdfOption, WritesTheFormOfTheFileAsTheProgramOpensIt) {
    // The model is not given on the command line; the program finds 9 in the file.
    const Outcome outcome = Run({PathOf("out.pdf"), ConfigFile(9, "Radio9")});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
    const QString text = PdfText(PathOf("out.pdf"));
    // The file's model is detected and printed.
    EXPECT_TRUE(text.contains("Тип устройства:Зорвел-M09"));
    EXPECT_TRUE(text.contains("(\"0000-0000-0ABC\")(\"Radio9\"/0000-0000-0ABC)"));
    EXPECT_TRUE(text.contains("Частотная литера радиоканала"));
    EXPECT_TRUE(text.contains("Дата печати:"));
    EXPECT_GE(PageCount(text), 2);
}

TEST_F(PrintPdfOption, SecretsPrintInClearOnlyWhenAskedFor) {
    // Makes 5 the current model while the config is built and written.
    const model::ScopedCurrentModel current(5);
    model::T_ComDevice_Config config(5);
    config.SetParamText(model::cmd::password, 0, 1, "9876");
    config.SetKeyCode(2, "0011223344AA");
    std::vector<std::string> lines;
    files::WriteConfigText(config, lines, 5);
    WriteFile(PathOf("secret.ini"), QByteArray::fromStdString(files::JoinLines(lines)));

    ASSERT_EQ(Run({PathOf("masked.pdf"), PathOf("secret.ini")}).exitCode, 0);
    // The same file a second time, with --with-secrets after the file name.
    ASSERT_EQ(Run({PathOf("clear.pdf"), PathOf("secret.ini"), "--with-secrets"}).exitCode, 0);
    const QString masked = PdfText(PathOf("masked.pdf"));
    const QString clear = PdfText(PathOf("clear.pdf"));
    EXPECT_FALSE(masked.contains("9876"));
    EXPECT_FALSE(masked.contains("0011223344AA"));
    EXPECT_TRUE(clear.contains("\"9876\""));
    EXPECT_TRUE(clear.contains("0011223344AA"));
}

TEST_F(PrintPdfOption, EncryptedFileOpensWithTheKeyFromItsFile) {
    files::testing::CryptoFileParts parts;
    parts.text = ConfigFileText(12, "Sealed", "ABCD").toStdString();
    WriteFile(PathOf("dev.cry"), QByteArray::fromStdString(files::testing::BuildCryptoFile(
                                     parts, files::testing::OwnEncryptor("right"))));
    WriteFile(PathOf("key.txt"), "right\n");
    WriteFile(PathOf("wrong.txt"), "wrong\n");

    const Outcome without = Run({PathOf("a.pdf"), PathOf("dev.cry")});
    // Without a key file the run stops with 64 and a message naming --key-file.
    EXPECT_EQ(without.exitCode, 64);
    EXPECT_TRUE(without.errors.contains("--key-file"));
    const Outcome wrong =
        Run({PathOf("b.pdf"), PathOf("dev.cry"), "--key-file", PathOf("wrong.txt")});
    // A wrong key gives 65, and no PDF is left behind.
    EXPECT_EQ(wrong.exitCode, 65);
    EXPECT_TRUE(wrong.errors.contains("does not decipher"));
    EXPECT_FALSE(QFile::exists(PathOf("b.pdf")));

    const Outcome right =
        Run({PathOf("c.pdf"), PathOf("dev.cry"), "--key-file", PathOf("key.txt")});
    ASSERT_EQ(right.exitCode, 0) << right.errors.toStdString();
    const QString text = PdfText(PathOf("c.pdf"));
    EXPECT_TRUE(text.contains("\"Sealed\""));
    // The file key is a secret too.
    EXPECT_TRUE(text.contains("Ключ шифрования файла :\"********\""));
    EXPECT_FALSE(text.contains("right"));
}

TEST_F(PrintPdfOption, FaultsEndWithAMessageAndAStatus) {
    const QString input = ConfigFile(1, "One");
    // Bytes that are not a configuration text, to reach the not-a-configuration fault.
    WriteFile(PathOf("noise.ini"), QByteArray("\x01\x9c\xfe binary\x07\r\n[x]=y\r\n\xe2"));
    // Each case gives the arguments, the expected status and a piece of the standard error: 64 for
    // usage, 65 for bad contents, 66 for a file that cannot be read and 73 for a PDF that cannot
    // be written, the values of sysexits.h.
    struct Case {
        QStringList arguments;
        int exitCode;
        QString message;
    } cases[] = {
        {{}, 64, "usage: zorvel-configurator --print-pdf OUT.pdf FILE"},
        {{PathOf("x.pdf"), input, "--colour"}, 64, "unknown option --colour"},
        {{PathOf("x.pdf"), PathOf("absent.ini")},
         66,
         PathOf("absent.ini") + ": the file cannot be read"},
        {{PathOf("x.pdf"), PathOf("noise.ini")},
         65,
         PathOf("noise.ini") + ": Файл не является файлом конфигурации"},
        {{PathOf("no/such/folder/x.pdf"), input},
         73,
         PathOf("no/such/folder/x.pdf") + ": the PDF file cannot be written"},
        {{PathOf("x.pdf"), PathOf("dev.cry"), "--key-file", PathOf("absent.key")},
         66,
         PathOf("absent.key") + ": the key file cannot be read"},
    };
    for (const Case& c : cases) {
        // dev.cry is never written in this test, so its case can only fail on the key file, the
        // fault it expects.
        const Outcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(outcome.errors.contains(c.message)) << outcome.errors.toStdString();
    }
    // No case left x.pdf behind.
    EXPECT_FALSE(QFile::exists(PathOf("x.pdf")));
}

}  // namespace
}  // namespace zorvel::window::testing
