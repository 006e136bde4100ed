/*
 * Shows where the open configuration came from and whether it may be edited, and writes the window
 * caption. FormatStaticTextStatus builds the origin text and looks for a lock file next to the
 * configuration. It sets readOnly_ from that result, shows or hides the device-save button, and
 * colours the status green or red. SetCaption stores the path and puts a mark in front of the
 * title while the history reports changes.
 */
#include <QFileInfo>
#include <QLabel>
#include <QLocale>

#include "model/device_models.h"
#include "shell/button_face.h"
#include "shell/dialog_fonts.h"
#include "shell/qt_text.h"
#include "window/main_window.h"

namespace zorvel::window {
namespace {

const QColor kWritableColour{0, 128, 0};
const QColor kReadOnlyColour{255, 0, 0};

// The defaults ignore the date and version; the other origins put the version and short date in
// the text.
QString OriginText(ConfigOrigin origin, const QDate& date, const QString& version) {
    const QString shortDate = QLocale::system().toString(date, QLocale::ShortFormat);
    switch (origin) {
        case ConfigOrigin::SavedFile:
            return "Конфигурация сохраненная (" + version + ") от " + shortDate + " года ";
        case ConfigOrigin::DeviceFile:
            return "Конфигурация прибора (" + version + ") от " + shortDate + " года ";
        case ConfigOrigin::Defaults:
            break;
    }
    return "Конфигурация \"по-умолчанию\"";
}

// An armed device marks its disk with "lock.txt" beside the configuration.
bool DeviceArmed(const QString& path) {
    if (path.isEmpty()) {
        return false;
    }
    // With no separator, cut is -1 and left(0) is empty, so the lock file is looked for by its
    // bare name; "D:\cfg\config.ini" gives "D:\cfg\lock.txt".
    const qsizetype cut = std::max(path.lastIndexOf('\\'), path.lastIndexOf('/'));
    return QFileInfo::exists(path.left(cut + 1) + "lock.txt");
}

}  // namespace

void TFormMain::FormatStaticTextStatus(const QString& path, ConfigOrigin origin, const QDate& date,
                                       const QString& version) {
    QString text = OriginText(origin, date, version);
    readOnly_ = DeviceArmed(path);
    if (readOnly_) {
        // The error is shown on every call that finds an armed device, before the device-save
        // button is hidden and disabled.
        dialogs_->AskError(
            "Прибор находится во взятом состоянии, редактирование параметров "
            "невозможно",
            "Для изменения параметров работы прибора необходимо снять его с охраны", false, true);
        B_SaveToDevice_->hide();
        B_SaveToDevice_->setEnabled(false);
        text += "(только чтение)";
    } else {
        B_SaveToDevice_->show();
        B_SaveToDevice_->setEnabled(true);
    }
    SetTextColour(*StaticTextStatus_, readOnly_ ? kReadOnlyColour : kWritableColour);
    StaticTextStatus_->setText(text);
}

// A mark in front while the pages differ from the configuration as last opened or saved.
void TFormMain::SetCaption(const QString& path) {
    // The mark reflects History().Modified() at the time of this call only.
    captionPath_ = path;
    setWindowTitle(QString(History().Modified() ? "* " : "") +
                   ToQString(model::DeviceModel(model::CurrentModel()).Title) + "   =>   " + path);
}

}  // namespace zorvel::window
