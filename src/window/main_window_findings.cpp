/*
 * Fills one findings window with either the differences between the shown configuration and a file
 * or the faults of every page check that runs, and leads from a chosen row to its control. Each
 * run first calls UnLoad_All and stores itself in findingsRun_, so RefreshFindings can run it
 * again after the pages change. GoToFinding finds the control by name or by parameter, climbs to
 * its tab sheet, shows it and moves the findings window aside.
 */
#include <QFileDialog>
#include <QFileInfo>
#include <QStackedWidget>
#include <QTabWidget>

#include "files/config_text_buffer.h"
#include "files/file_blocks.h"
#include "files/model_switch.h"
#include "files/open_sequence.h"
#include "model/config_compare.h"
#include "model/device_models.h"
#include "pages/page_check.h"
#include "rules/check_order.h"
#include "rules/param_page.h"
#include "shell/qt_text.h"
#include "window/crypto_load.h"
#include "window/file_path.h"
#include "window/findings_window.h"
#include "window/main_window.h"
#include "window/open_start_file.h"
#include "window/param_locator.h"
#include "window/save_config.h"

namespace zorvel::window {
namespace {

// One row per difference: reference, name, value on the pages (side A) and value in the file (side
// B). There is no focus name and row and column are -1, so GoToFinding finds the control through
// the parameter reference.
std::vector<Finding> DifferenceFindings(const model::ConfigComparison& comparison) {
    std::vector<Finding> findings;
    for (const model::ParamDifference& d : comparison.differences) {
        findings.push_back(
            {{ToQString(d.ref), ToQString(d.name), ToQString(model::ShownValue(d, d.valueA, false)),
              ToQString(model::ShownValue(d, d.valueB, false))},
             rules::PageOfCommand(d.cmd, d.index, comparison.modelA),
             {},
             -1,
             -1,
             rules::ParamRef{d.cmd, d.index, d.param}});
    }
    return findings;
}

QString ComparisonSummary(const model::ConfigComparison& comparison, const QString& name) {
    QString summary;
    // The models differ when the file was written for another device; the first line then says
    // that only shared parameters are compared.
    if (comparison.ModelsDiffer()) {
        summary = "Файл составлен для прибора " +
                  ToQString(model::DeviceModel(comparison.modelB).MenuText) + ", на страницах - " +
                  ToQString(model::DeviceModel(comparison.modelA).MenuText) +
                  ": сравниваются параметры, которые есть у обоих.\n";
    }
    if (comparison.differences.empty()) {
        return summary + "Различий с файлом \"" + name + "\" нет.";
    }
    return summary + QString(
                         "Различий с файлом \"%1\": %2. Двойной щелчок или Enter - перейти к "
                         "параметру.")
                         .arg(name)
                         .arg(comparison.differences.size());
}

// Every fault of every page check that runs for the configuration, in the order of the check.
std::vector<Finding> FaultFindings(const model::T_ComDevice_Config& config) {
    std::vector<Finding> findings;
    // Pages whose check does not run for the configuration's model are skipped, and their rules
    // are never called.
    for (const rules::PageRules& page : rules::CheckAllOrder()) {
        if (!page.runs(config.Model())) {
            continue;
        }
        const std::string_view caption = rules::TabCaption(page, config.Model());
        for (const rules::Rule rule : page.rules) {
            // A rule may return several faults; carriage returns in the texts become spaces so
            // that each fault fits one table row.
            for (const rules::Fault& fault : rule(config)) {
                findings.push_back({{QString::fromUtf8(caption.data(), qsizetype(caption.size())),
                                     ToQString(fault.error).replace('\r', ' '),
                                     ToQString(fault.recommendation).replace('\r', ' ')},
                                    page.page,
                                    QString::fromStdString(fault.focus),
                                    fault.focusRow,
                                    fault.focusColumn});
            }
        }
    }
    return findings;
}

}  // namespace

FindingsWindow& TFormMain::Findings() {
    if (findings_ == nullptr) {
        findings_ = new FindingsWindow(this, [this](const Finding& f) { GoToFinding(f); });
    }
    return *findings_;
}

void TFormMain::mnu_CompareClick() {
    QFileDialog dialog(this, "Сравнить с файлом");
    dialog.setObjectName("CompareDialog");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(
        {"Конфигурация прибора (*.ini *.gsm)", "Шифрованная конфигурация (*.cry)"});
    dialog.setDirectory(OpenDialog1().directory());
    if (dialogs_->Run(dialog, "Сравнить с файлом") != QDialog::Accepted ||
        dialog.selectedFiles().isEmpty()) {
        return;
    }
    CompareWithFile(dialog.selectedFiles().constFirst());
}

// An encrypted file is deciphered as opening does (the remembered key, else the key dialog); the
// model, the text buffer and the pages stay those of the configuration shown.
bool TFormMain::DecipherForComparison(const QString& path, std::string& text) {
    // Held for the whole call, these keep the current model and the shared text buffer of the
    // shown configuration, with an empty model-switch handler meanwhile.
    const model::ScopedCurrentModel keepModel(model::CurrentModel());
    const files::ScopedConfigText keepText;
    const files::ScopedModelSwitchHandler quiet({});
    QString key;
    // exitOnCancel is false: giving up the key here only ends the comparison, unlike for the start
    // file.
    if (LoadEncrypted(path, key, false) != CryptoLoadResult::Loaded) {
        return false;
    }
    text = files::SharedConfigText().Text();
    return true;
}

void TFormMain::CompareWithFile(const QString& path) {
    // The pages are unloaded into config_ before it is compared, so edits not yet settled count.
    UnLoad_All();
    // The file goes into a separate configuration of the current model; config_ and the pages are
    // not touched.
    model::T_ComDevice_Config other(model::CurrentModel());
    try {
        if (IsEncryptedFileName(path)) {
            std::string text;
            if (!DecipherForComparison(path, text)) {
                return;
            }
            files::LoadDetachedFromText(text, other);
        } else {
            files::LoadDetachedFromFile(LocalPath(path), other);
        }
    } catch (const files::FileReadError&) {
        ReportOpenFault(*dialogs_);
        return;
    } catch (const files::NotConfigurationError&) {
        ReportNotConfiguration(*dialogs_, path);
        return;
    }
    // Stored only once the file was read, so a failed comparison leaves the previous rerun in
    // place.
    findingsRun_ = [this, path] { CompareWithFile(path); };
    // Side A is the pages and side B the file, matching the column order below.
    const model::ConfigComparison comparison = model::CompareConfigs(config_, other);
    const QString name = QFileInfo(path).fileName();
    Findings().ShowFindings("Сравнение с файлом " + name,
                            {"Параметр", "Название", "На страницах", "В файле"},
                            DifferenceFindings(comparison), ComparisonSummary(comparison, name));
}

void TFormMain::mnu_CheckAllClick() {
    // Stored before running, so RefreshFindings reruns the check after undo, a model switch or
    // opening a file.
    findingsRun_ = [this] { mnu_CheckAllClick(); };
    UnLoad_All();
    std::vector<Finding> findings = FaultFindings(config_);
    const QString summary = findings.empty()
                                ? QString("Ошибок не найдено.")
                                : QString(
                                      "Найдено ошибок: %1. Двойной щелчок или Enter - перейти к "
                                      "параметру.")
                                      .arg(findings.size());
    Findings().ShowFindings("Проверка конфигурации", {"Страница", "Ошибка", "Рекомендация"},
                            std::move(findings), summary);
}

// Findings that cannot be made again (a file to compare with that is gone) are not left showing.
void TFormMain::RefreshFindings() {
    if (findings_ == nullptr || !findings_->isVisible() || !findingsRun_) {
        return;
    }
    // Hidden first: if the rerun stops early, as when the compared file can no longer be read, the
    // old rows are not left showing.
    findings_->hide();
    // Copied because CompareWithFile and mnu_CheckAllClick assign findingsRun_ again, which would
    // destroy the function while it is still running.
    const std::function<void()> run = findingsRun_;
    run();
}

// The control may stand on another page's sheet (groups that move onto "Общие"); a page whose
// tab the model hides sends the user to "Общие". A parameter is looked for on its page first,
// then on the others (the alias stands on "SMS"); one that no control shows takes the user to
// its page alone.
void TFormMain::GoToFinding(const Finding& finding) {
    QWidget* control =
        finding.focus.isEmpty() ? nullptr : PagesParam_->findChild<QWidget*>(finding.focus);
    int row = finding.row;
    int column = finding.column;
    if (control == nullptr && finding.param) {
        ParamPlace place = LocateParam(PageOf(finding.page), *PagesParam_, config_, *finding.param);
        // The finding's own page is tried first; the others are tried in pages_ order only while
        // nothing is found, so the first match wins.
        for (const std::unique_ptr<pages::Page>& page : pages_) {
            if (place.control == nullptr && page->Id() != finding.page) {
                place = LocateParam(*page, *PagesParam_, config_, *finding.param);
            }
        }
        control = place.control;
        row = place.row;
        column = place.column;
    }
    QWidget* sheet = nullptr;
    // Climbs the parents to the widget that is a tab of PagesParam_, since the control may sit on
    // another page's sheet.
    for (QWidget* w = control; w != nullptr && sheet == nullptr; w = w->parentWidget()) {
        if (PagesParam_->indexOf(w) >= 0) {
            sheet = w;
        }
    }
    if (sheet == nullptr) {
        sheet = &PageOf(finding.page).Sheet();
    }
    // A tab the model hides cannot be shown, so the user goes to the Common sheet with no control
    // focused.
    if (!PagesParam_->isTabVisible(PagesParam_->indexOf(sheet))) {
        sheet = &PageOf(pages::PageId::Common).Sheet();
        control = nullptr;
    }
    activateWindow();
    GotoItem(*sheet, control);
    pages::MakeFaultCellCurrent(control, row, column);
    const QWidget& shown = control != nullptr ? *control : *sheet;
    // The screen rectangle of the shown control, or else the sheet, is passed so the findings
    // window can move off it.
    Findings().StepAsideFrom(QRect(shown.mapToGlobal(QPoint(0, 0)), shown.size()));
}

}  // namespace zorvel::window
