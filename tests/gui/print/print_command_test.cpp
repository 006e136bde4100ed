/*
 * Tests the main window's Print command on a model-12 file that holds a password, a gp text and a
 * key code: the print step's choice of target, the PDF that is written and what it shows, the
 * masking of secrets, and the confirmation or error that follows, as well as printing to a printer
 * and the preview. Each test opens the window on that file and queues dialog answers through
 * runner_ in the order the dialogs come up: the print step, then the file or print dialog, then
 * the message. runner_.asked records the dialogs shown, and PdfText reads the PDF back as text.
 */
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include "gui/open/open_fixture.h"
#include "gui/print/pdf_text.h"
#include "window/print/form_print.h"

namespace zorvel::window::testing {
namespace {

using print::PrintTarget;

// A model-12 configuration with secrets in it, as a file the window opens at start.
QByteArray FileWithSecrets() {
    // Makes 12 the current model for the rest of the function while the config is built and
    // written.
    const model::ScopedCurrentModel current(12);
    model::T_ComDevice_Config config(12);
    config.SetParamText(model::cmd::oa, 0, 1, "Store7");
    config.SetParamText(model::cmd::password, 0, 1, "4321");
    config.SetParamText(model::cmd::gp, 1, 1, "apnsecret");
    config.SetParamNum(model::cmd::sm, 0, 1, 1);
    // Key 1's code, which the prints must hide unless the secrets box is ticked.
    config.SetKeyCode(1, "ABCDEF123456");
    std::vector<std::string> lines;
    files::WriteConfigText(config, lines, 12);
    return QByteArray::fromStdString(files::JoinLines(lines));
}

class PrintTest : public OpenTest {
  protected:
    // Writes the file into the test folder and starts the window with it as the file to open.
    TFormMain& ShowWithSecrets() {
        WriteFile(PathOf("secrets.ini"), FileWithSecrets());
        return Show({PathOf("secrets.ini")});
    }

    // The configuration as saving would write it.
    std::string SavedText() {
        std::vector<std::string> lines;
        // Written for the current model, so the text can be compared before and after printing.
        files::WriteConfigText(main_->Config(), lines, model::CurrentModel());
        return files::JoinLines(lines);
    }

    // Answers the print step with the target, ticking the secrets box when asked.
    void ChooseTarget(PrintTarget target, bool withSecrets = false) {
        // The runner calls this with the print step's dialog: it records whether the secrets box
        // was clear on show, sets the box as asked and returns the target as the dialog's result.
        runner_.Then([target, withSecrets, this](QDialog& dialog) {
            auto& box =
                *dynamic_cast<print::TFormPrint&>(dialog).findChild<QCheckBox*>("CB_PrintSecrets");
            // Recorded before the box is set, so tests can see the state the dialog itself gave
            // it.
            secretsOffAtShow_.push_back(!box.isChecked());
            box.setChecked(withSecrets);
            return static_cast<int>(target);
        });
    }
    // Chooses the file and, when it is written, reads the confirmation that follows.
    void ChoosePdfFile(const QString& path, bool written = true) {
        // Selects the path and accepts the file dialog.
        runner_.Then([path](QDialog& dialog) {
            dynamic_cast<QFileDialog&>(dialog).selectFile(path);
            return int(QDialog::Accepted);
        });
        // When the file cannot be written no confirmation comes, so none is queued and the caller
        // answers the error itself.
        if (written) {
            runner_.Then([this](QDialog& dialog) {
                confirmations_.push_back(
                    dialog.findChild<QLabel*>("StaticTextRecomendation")->text());
                return 1;
            });
        }
    }

    // One entry per print step shown, true when the secrets box was clear.
    std::vector<bool> secretsOffAtShow_;
    QStringList confirmations_;
};

TEST_F(PrintTest, SavedPdfMasksSecretsAndLeavesTheConfigurationAsItWas) {
    TFormMain& main = ShowWithSecrets();
    const std::string before = SavedText();
    ChooseTarget(PrintTarget::Pdf);
    ChoosePdfFile(PathOf("form.pdf"));
    // Prints through the menu action rather than the button.
    main.findChild<QAction*>("mnu_Print")->trigger();

    const QString text = PdfText(PathOf("form.pdf"));
    EXPECT_TRUE(text.contains("Тип устройства:Зорвел-M12"));
    EXPECT_TRUE(
        text.contains("Конфигурация устройства:(\"0000-0000-0000\")(\"Store7\"/0000-0000-0000)"));
    // The password prints as eight asterisks in place of 4321.
    EXPECT_TRUE(text.contains("Пароль доступа \"********\""));
    EXPECT_FALSE(text.contains("4321"));
    EXPECT_FALSE(text.contains("apnsecret"));
    EXPECT_FALSE(text.contains("ABCDEF123456"));
    EXPECT_GE(PageCount(text), 2);  // the form runs over more than one page
    // Printing wrote nothing back: the identifier stays empty, not grouped zeros.
    EXPECT_EQ(SavedText(), before);
    // The identifier prints as 0000-0000-0000 yet stays empty in the configuration.
    EXPECT_TRUE(main.Config().ParamText(model::cmd::gi, 0, 1).empty());
    // Confirmed as a save is, with the file's name.
    EXPECT_EQ(runner_.asked,
              (std::vector<QString>{"TFormPrint", "SavePdfDialog1", "TFormOkMessage"}));
    // The last question is the confirmation's title.
    EXPECT_EQ(runner_.questions.back(), "Операция выполнена");
    EXPECT_EQ(confirmations_, QStringList{"Форма сохранена в файл form.pdf"});
}

TEST_F(PrintTest, TickedSecretsPrintInClearOnceAndTheBoxStartsClearedNextTime) {
    TFormMain& main = ShowWithSecrets();
    // Two prints in a row: the first with the box ticked, the second without.
    ChooseTarget(PrintTarget::Pdf, true);
    ChoosePdfFile(PathOf("open.pdf"));
    main.B_PrintClick();
    ChooseTarget(PrintTarget::Pdf);
    ChoosePdfFile(PathOf("masked.pdf"));
    main.B_PrintClick();

    const QString open = PdfText(PathOf("open.pdf"));
    EXPECT_TRUE(open.contains("Пароль доступа \"4321\""));
    EXPECT_TRUE(open.contains("apnsecret"));
    // Key codes too, though "Скрывать коды" of the keys page is ticked: the print's tick decides.
    EXPECT_TRUE(open.contains("ABCDEF123456"));
    EXPECT_FALSE(PdfText(PathOf("masked.pdf")).contains("4321"));
    EXPECT_FALSE(PdfText(PathOf("masked.pdf")).contains("ABCDEF123456"));
    // Both print steps showed the box clear, so the first print's tick did not carry over.
    EXPECT_EQ(secretsOffAtShow_, (std::vector<bool>{true, true}));
}

TEST_F(PrintTest, KeyCodesShownOnTheKeysPageStillPrintMaskedWithoutTheTick) {
    TFormMain& main = ShowWithSecrets();
    // Unticking the keys page's box shows the codes there; the print below must still mask them.
    auto* hide = main.findChild<QCheckBox*>("CB_HideKeyCodes");
    ASSERT_NE(hide, nullptr);
    EXPECT_TRUE(hide->isChecked());
    hide->click();
    ASSERT_FALSE(hide->isChecked());
    ChooseTarget(PrintTarget::Pdf);
    ChoosePdfFile(PathOf("nocodes.pdf"));
    main.B_PrintClick();
    EXPECT_FALSE(PdfText(PathOf("nocodes.pdf")).contains("ABCDEF123456"));
}

TEST_F(PrintTest, CancelledStepAsksNothingMoreAndWritesNothing) {
    TFormMain& main = ShowWithSecrets();
    const std::string before = SavedText();
    // Cancel ends the command at the print step: no file dialog and no file.
    ChooseTarget(PrintTarget::Cancel);
    main.B_PrintClick();
    EXPECT_EQ(runner_.asked, (std::vector<QString>{"TFormPrint"}));
    EXPECT_EQ(SavedText(), before);
    // No PDF was left in the test folder.
    EXPECT_TRUE(QDir(Folder()).entryList({"*.pdf"}).isEmpty());
}

TEST_F(PrintTest, PdfThatCannotBeWrittenIsReported) {
    TFormMain& main = ShowWithSecrets();
    ChooseTarget(PrintTarget::Pdf);
    // The folder does not exist, so writing fails and no confirmation answer is queued.
    ChoosePdfFile(PathOf("missing-folder/form.pdf"), false);
    // The answer for the write error that follows.
    runner_.Answer(4);
    main.B_PrintClick();
    // Three questions: the print step, the file dialog and the write error.
    ASSERT_EQ(runner_.questions.size(), 3u);
    EXPECT_TRUE(confirmations_.isEmpty());
    EXPECT_EQ(runner_.questions[2], "Ошибка записи в файл - файл не может быть создан");
}

TEST_F(PrintTest, PrinterGetsTheFormUnderTheJobTitle) {
    TFormMain& main = ShowWithSecrets();
    const QString path = PathOf("printer.pdf");
    ChooseTarget(PrintTarget::Printer);
    runner_.Then([path](QDialog& dialog) {
        QPrinter& printer = *dynamic_cast<QPrintDialog&>(dialog).printer();
        // Sends the chosen printer's output to a PDF file so it can be read back.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return int(QDialog::Accepted);
    });
    main.B_PrintClick();
    EXPECT_EQ(runner_.asked, (std::vector<QString>{"TFormPrint", "PrintDialog1"}));
    // The job title, the model name with the identifier in brackets, becomes the PDF's title.
    EXPECT_EQ(PdfTitle(path), "Зорвел-M12(0000-0000-0000)");
    EXPECT_TRUE(PdfText(path).contains("Ключи:"));
}

TEST_F(PrintTest, PreviewDrawsEveryPageOfTheForm) {
    TFormMain& main = ShowWithSecrets();
    int pages = 0;
    ChooseTarget(PrintTarget::Preview);
    runner_.Then([&pages](QDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        // Lays out the pages now and lets the queued events run before counting them.
        preview->updatePreview();
        QCoreApplication::processEvents();
        pages = preview->pageCount();
        // Rejected closes the preview without printing.
        return int(QDialog::Rejected);
    });
    main.B_PrintClick();
    EXPECT_EQ(runner_.asked, (std::vector<QString>{"TFormPrint", "PrintPreviewDialog1"}));
    EXPECT_GE(pages, 2);
}

}  // namespace
}  // namespace zorvel::window::testing
