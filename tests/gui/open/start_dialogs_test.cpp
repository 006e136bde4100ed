#include <QLineEdit>
#include <QWindow>

#include "files/crypto/crypto_file_builder.h"
#include "gui/open/open_fixture.h"
#include "shell/form_dialog_set_key_config.h"

namespace zorvel::window::testing {
namespace {

using files::testing::BuildCryptoFile;
using files::testing::CryptoFileParts;
using files::testing::OwnEncryptor;

// A dialog that comes up while the program starts finds the main window at its fixed size
// already, so that it is never shown smaller with its button bar cut off.
class StartDialogsTest : public OpenTest {
  protected:
    // Answers the next dialog with result after noting the main window's size.
    void AnswerNoting(int result, const QString& key = {}) {
        runner_.Then([this, result, key](QDialog& dialog) {
            if (auto* keyDialog = dynamic_cast<TFormDialogSetKeyConfig*>(&dialog)) {
                keyDialog->EditKEYConfig().setText(key);
            }
            sizes_.push_back(
                {main_->size(), main_->minimumSize(), main_->maximumSize(),
                 main_->windowHandle() ? main_->windowHandle()->geometry().size() : QSize()});
            return result;
        });
    }

    void ExpectFixedSizeAtEveryDialog(std::size_t dialogs) {
        ASSERT_EQ(sizes_.size(), dialogs);
        const QSize client(792, 551);
        for (const auto& [size, minimum, maximum, native] : sizes_) {
            EXPECT_EQ(native, size);
            EXPECT_EQ(size, minimum);
            EXPECT_EQ(size, maximum);
            EXPECT_EQ(size.width(), client.width());
            EXPECT_GT(size.height(), client.height());  // the menu bar above the client area
        }
        EXPECT_EQ(main_->size(), sizes_.front()[0]);
        EXPECT_EQ(main_->centralWidget()->size(), client);
    }

    QByteArray CryptoFile(const QByteArray& text) {
        CryptoFileParts parts;
        parts.text = text.toStdString();
        return QByteArray::fromStdString(BuildCryptoFile(parts, OwnEncryptor("secret")));
    }

    std::vector<std::array<QSize, 4>> sizes_;
};

TEST_F(StartDialogsTest, KeyDialogOfTheStartFile) {
    WriteFile(PathOf("config.cry"), CryptoFile(ConfigFileText(12, "Crypt", "ABC")));
    AnswerNoting(QDialog::Accepted, "secret");
    Show();
    ExpectFixedSizeAtEveryDialog(1);
}

TEST_F(StartDialogsTest, SizeErrorOfABrokenStartFile) {
    QByteArray bytes = CryptoFile(ConfigFileText(12, "Crypt", "ABC"));
    bytes.chop(3);
    WriteFile(PathOf("config.cry"), bytes);
    AnswerNoting(QDialog::Accepted, "secret");
    AnswerNoting(TFormErrorMessage::kFix);
    Show();
    ExpectFixedSizeAtEveryDialog(2);
}

TEST_F(StartDialogsTest, ArmedDeviceDialogOfAStartFileBesideLockTxt) {
    WriteFile(PathOf("config.ini"), ConfigFileText(12, "Armed", "1"));
    WriteFile(PathOf("lock.txt"), "");
    AnswerNoting(TFormErrorMessage::kAccept);
    Show();
    ExpectFixedSizeAtEveryDialog(1);
}

}  // namespace
}  // namespace zorvel::window::testing
