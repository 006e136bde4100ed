/*
 * Wires the main window's print command and carries it out. The print step dialog chooses the
 * printer, the preview, a PDF file or cancel, and each choice renders the form through the print
 * job functions. Every target gets the same options: today's date, plus the step's choice on
 * secrets. The PDF file dialog is kept in SavePdfDialog1_ once it is made, so later saves reuse it
 * with its last folder. BuildPrintCommand must run before B_PrintClick, because the click
 * dereferences PrintStep_ without a check.
 */
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

#include "window/main_window.h"
#include "window/print/form_print.h"
#include "window/print/print_job.h"
#include "window/save_config.h"

namespace zorvel::window {

void TFormMain::BuildPrintCommand() {
    // The print step is made once here and reused on every click; Prepare is called on each click
    // before it is shown.
    PrintStep_ = new print::TFormPrint(this);
    // The button stays hidden; the menu item is the command.
    auto* button = findChild<QPushButton*>("B_Print");
    button->setEnabled(true);
    connect(button, &QPushButton::clicked, this, &TFormMain::B_PrintClick);
    QAction* item = findChild<QAction*>("mnu_Print");
    item->setEnabled(true);
    connect(item, &QAction::triggered, this, &TFormMain::B_PrintClick);
}

// Made when first needed: a file dialog takes long to build, and start-up should not wait for it.
QFileDialog& TFormMain::SavePdfDialog1() {
    if (SavePdfDialog1_ == nullptr) {
        SavePdfDialog1_ = new QFileDialog(this);
        SavePdfDialog1_->setObjectName("SavePdfDialog1");
        SavePdfDialog1_->setAcceptMode(QFileDialog::AcceptSave);
        SavePdfDialog1_->setFileMode(QFileDialog::AnyFile);
        SavePdfDialog1_->setNameFilters({"Документ PDF (*.pdf)"});
        SavePdfDialog1_->setDefaultSuffix("pdf");
    }
    return *SavePdfDialog1_;
}

void TFormMain::B_PrintClick() {
    // config_ is only printed after this call, so the form shows the configuration as it stands
    // once UnLoad_All has run.
    UnLoad_All();
    PrintStep_->Prepare();
    // The step dialog's result code is read directly as a PrintTarget value, so the switch below
    // decides what happens next.
    const auto target =
        static_cast<print::PrintTarget>(dialogs_->Run(*PrintStep_, PrintStep_->windowTitle()));
    print::PrintOptions options = print::OptionsForToday();
    options.withSecrets = PrintStep_->WithSecrets();
    switch (target) {
        case print::PrintTarget::Printer: {
            QPrinter printer(QPrinter::HighResolution);
            QPrintDialog dialog(&printer, this);
            dialog.setObjectName("PrintDialog1");
            // Nothing is printed unless the system print dialog is accepted; on accept it has
            // filled the printer with the chosen device and settings.
            if (dialogs_->Run(dialog, dialog.windowTitle()) != QDialog::Accepted) {
                return;
            }
            // A false result means the painter could not begin or end on the printer; the user
            // gets an error and the command ends either way.
            if (!print::PrintConfiguration(printer, config_, options)) {
                dialogs_->AskError("Ошибка печати", "Проверьте подключение и настройки принтера",
                                   true, false);
            }
            return;
        }
        case print::PrintTarget::Preview: {
            QPrinter printer(QPrinter::HighResolution);
            QPrintPreviewDialog preview(&printer, this);
            preview.setObjectName("PrintPreviewDialog1");
            // The preview emits paintRequested whenever it needs its pages and renders the whole
            // form each time. The lambda captures options by reference. That holds because the
            // preview runs and is destroyed inside this case, while options is still in scope.
            connect(&preview, &QPrintPreviewDialog::paintRequested, this,
                    [this, &options](QPrinter* device) {
                        print::PrintConfiguration(*device, config_, options);
                    });
            dialogs_->Run(preview, preview.windowTitle());
            return;
        }
        case print::PrintTarget::Pdf: {
            QFileDialog& dialog = SavePdfDialog1();
            // Only the last suffix of the proposed name is swapped. For example, "site.cfg" is
            // proposed as "site.pdf" and "a.b.cfg" as "a.b.pdf".
            dialog.selectFile(QFileInfo(ProposedFileName()).completeBaseName() + ".pdf");
            if (dialogs_->Run(dialog, "Сохранить в PDF") != QDialog::Accepted) {
                return;
            }
            const QString path = dialog.selectedFiles().value(0);
            // An accepted dialog with no selected file writes nothing and reports nothing.
            if (path.isEmpty()) {
                return;
            }
            const QByteArray pdf = print::PdfOfConfiguration(config_, options);
            // An empty PDF means the document could not be made. It is reported as CannotCreate,
            // and the file is not touched.
            const FileFault fault =
                pdf.isEmpty() ? FileFault::CannotCreate : WriteFileSafely(path, pdf, false);
            if (fault != FileFault::None) {
                ReportFileFault(*dialogs_, fault);
                return;
            }
            ConfirmSaved(*dialogs_, "Форма сохранена в файл " + QFileInfo(path).fileName());
            return;
        }
        case print::PrintTarget::Cancel:
            return;
    }
}

}  // namespace zorvel::window
