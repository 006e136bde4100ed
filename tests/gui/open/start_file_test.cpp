/*
 * Tests how the program picks its start file and what the main window shows after opening it.
 * FindStartFile is tested directly on a temporary folder. The OpenTest cases open config.ini or
 * config.cry from the test folder through Show, with encrypted files built by BuildCryptoFile. The
 * dialog runner answers each dialog in the order its answers were queued with Then or Answer. It
 * records the dialog classes in asked and the texts in questions, which the tests then check.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "files/crypto/crypto_file_builder.h"
#include "gui/open/open_fixture.h"
#include "shell/form_dialog_set_key_config.h"
#include "window/open_start_file.h"

namespace zorvel::window::testing {
namespace {

using files::testing::BuildCryptoFile;
using files::testing::CryptoFileParts;
using files::testing::OwnEncryptor;

// The status text expected whenever no configuration file was taken in, whether none was found or
// opening one failed.
const QString kDefaultsStatus = "Конфигурация \"по-умолчанию\"";

// Looks the status label up by its object name on the main window and returns what it currently
// shows.
QString Status(TFormMain& main) {
    return main.findChild<QLabel*>("StaticTextStatus")->text();
}

// Builds the bytes of an encrypted configuration file whose body is text encrypted under key, so
// the key typed into the key dialog decides whether it opens.
QByteArray CryptoFile(const std::string& key, const QByteArray& text) {
    CryptoFileParts parts;
    parts.text = text.toStdString();
    return QByteArray::fromStdString(BuildCryptoFile(parts, OwnEncryptor(key)));
}

// Types the key into the key dialog and applies it, noting the cancel button's text.
ActingRunner::Action TypeKey(const QString& key, QString* cancelText = nullptr) {
    // The reference dynamic_cast throws std::bad_cast if the dialog being answered is not the key
    // dialog. The cancel button's text is read before the key is typed.
    return [key, cancelText](QDialog& dialog) {
        auto& keyDialog = dynamic_cast<TFormDialogSetKeyConfig&>(dialog);
        if (cancelText != nullptr) {
            *cancelText = keyDialog.BtnCancel().text();
        }
        keyDialog.EditKEYConfig().setText(key);
        return int(QDialog::Accepted);
    };
}

// With no config files in the folder: an existing given path is Plain with that path, also after
// "-debug". "-debug" alone, a missing path and no arguments each give None with an empty path.
TEST(StartFileChoice, CommandLineThenConfigIniThenConfigCry) {
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QString given = folder.filePath("given.ini");
    WriteFile(given, "x");
    struct Case {
        QStringList arguments;
        bool debug;
        StartFileKind kind;
        QString path;
    };
    // Without config.ini or config.cry in the folder.
    for (const Case& c : {Case{{given}, false, StartFileKind::Plain, given},
                          Case{{"-debug", given}, true, StartFileKind::Plain, given},
                          Case{{"-debug"}, true, StartFileKind::None, {}},
                          Case{{folder.filePath("missing.ini")}, false, StartFileKind::None, {}},
                          Case{{}, false, StartFileKind::None, {}}}) {
        // Labels any failure with the case's joined arguments.
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const StartFile start = FindStartFile(c.arguments, c.debug, folder);
        EXPECT_EQ(start.kind, c.kind);
        EXPECT_EQ(start.path, c.path);
    }
    // The folder gains config.cry and then config.ini, so the later expectations depend on this
    // order: with both present config.ini is chosen, and a given .cry path is Encrypted.
    WriteFile(folder.filePath("config.cry"), "x");
    EXPECT_EQ(FindStartFile({}, false, folder).kind, StartFileKind::Encrypted);
    EXPECT_EQ(FindStartFile({"-debug"}, true, folder).path, folder.filePath("config.cry"));
    WriteFile(folder.filePath("config.ini"), "x");
    EXPECT_EQ(FindStartFile({"-DEBUG"}, true, folder).path, folder.filePath("config.ini"));
    EXPECT_EQ(FindStartFile({folder.filePath("config.cry")}, false, folder).kind,
              StartFileKind::Encrypted);
}

// No dialog is asked, and the title ends with the separator and no path after it.
TEST_F(OpenTest, WithoutAStartFileTheModelDefaultsAreShown) {
    TFormMain& main = Show();
    EXPECT_EQ(Status(main), kDefaultsStatus);
    EXPECT_TRUE(main.windowTitle().endsWith("   =>   "));
    EXPECT_TRUE(runner_.asked.empty());
    EXPECT_TRUE(main.isVisible());
}

TEST_F(OpenTest, ConfigIniOfTheCurrentFolderIsOpened) {
    WriteFile(PathOf("config.ini"), ConfigFileText(12, "Склад", "ABC"));
    TFormMain& main = Show();
    // Alias holds the name as cp1251 bytes, so the Cyrillic name is converted before comparing.
    EXPECT_EQ(Alias(), text::Utf8ToCp1251("Склад"));
    EXPECT_TRUE(Status(main).startsWith("Конфигурация сохраненная ("));
    EXPECT_TRUE(main.windowTitle().endsWith("=>   " + PathOf("config.ini")));
}

TEST_F(OpenTest, DebugThenAPathOpensThatPath) {
    WriteFile(PathOf("config.ini"), ConfigFileText(12, "Local", "1"));
    WriteFile(PathOf("other.ini"), ConfigFileText(12, "Other", "2"));
    TFormMain& main = Show({"-debug", PathOf("other.ini")});
    EXPECT_EQ(Alias(), "Other");
    EXPECT_TRUE(main.windowTitle().endsWith(PathOf("other.ini")));
}

// The key dialog at start offers "Выход" on its cancel button, and the typed key opens the file.
TEST_F(OpenTest, EncryptedStartFileAsksForTheKeyWithExit) {
    WriteFile(PathOf("config.cry"), CryptoFile("secret", ConfigFileText(12, "Crypt", "ABC")));
    QString cancelText;
    runner_.Then(TypeKey("secret", &cancelText));
    TFormMain& main = Show();
    EXPECT_EQ(cancelText, "Выход");
    EXPECT_EQ(Alias(), "Crypt");
    // The key that opened the file is remembered as both file keys.
    EXPECT_EQ(main.Config().ParamText(model::cmd::ks, 2, 1), "secret");
    EXPECT_TRUE(Status(main).startsWith("Конфигурация сохраненная ("));
    EXPECT_TRUE(main.isVisible());
}

TEST_F(OpenTest, GivingUpTheKeyOfTheStartFileEndsTheProgram) {
    WriteFile(PathOf("config.cry"), CryptoFile("secret", ConfigFileText(12, "Crypt", "ABC")));
    // The key dialog is rejected, and pending events run before the visibility check.
    runner_.Answer(QDialog::Rejected);
    TFormMain& main = Show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(main.isVisible());
    // Only the key dialog was shown; no error message followed the refusal.
    EXPECT_EQ(runner_.asked, std::vector<QString>{"TFormDialogSetKeyConfig"});
}

TEST_F(OpenTest, RefusedEncryptedStartFileLeavesTheDefaults) {
    QByteArray bytes = CryptoFile("secret", ConfigFileText(12, "Crypt", "ABC"));
    bytes.chop(3);  // the body is no longer whole blocks
    WriteFile(PathOf("config.cry"), bytes);
    runner_.Then(TypeKey("secret"));
    // The second dialog is the file size error, answered with kFix; the window then keeps the
    // defaults status, an empty title path and the defaults alias.
    runner_.Answer(TFormErrorMessage::kFix);
    TFormMain& main = Show();
    ASSERT_EQ(runner_.questions.size(), 2u);
    EXPECT_EQ(runner_.questions[1], "Ошибка размера файла конфигурации - файл не верный ");
    EXPECT_EQ(Status(main), kDefaultsStatus);
    EXPECT_NE(Alias(), "Crypt");
    EXPECT_TRUE(main.windowTitle().endsWith("   =>   "));
    EXPECT_TRUE(main.isVisible());
}

}  // namespace
}  // namespace zorvel::window::testing
