#pragma once

#include <QFileDialog>
#include <QFileInfo>

#include "gui/open/open_fixture.h"

namespace zorvel::window::testing {

// Notes the name the save dialog proposes, then chooses target (or cancels for an empty one).
inline ActingRunner::Action ChooseFile(const QString& target, QString* proposed = nullptr) {
    return [target, proposed](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        if (proposed != nullptr) {
            *proposed = QFileInfo(files.selectedFiles().value(0)).fileName();
        }
        if (target.isEmpty()) {
            return int(QDialog::Rejected);
        }
        files.selectFile(target);
        return int(QDialog::Accepted);
    };
}

class SaveTest : public OpenTest {
  protected:
    // The pages' checks are not under test here: their faults are let pass.
    SaveTest() {
        runner_.letPass = [](QDialog& dialog, const QString& question) {
            return dynamic_cast<TFormErrorMessage*>(&dialog) != nullptr &&
                   !question.startsWith("Ошибка") && !question.startsWith("Прибор");
        };
    }

    // Shows the window with a configuration whose password and file key pass the checks.
    TFormMain& ShowValid(const QStringList& arguments = {}) {
        TFormMain& main = Show(arguments);
        main.Config().SetParamText(model::cmd::password, 0, 1, "52816");
        main.Config().SetParamText(model::cmd::ks, 1, 1, "0123456789ABCDEF");
        main.Redraw_All();
        return main;
    }

    // The text a save of the window's configuration writes.
    QByteArray ExpectedText(TFormMain& main) {
        std::vector<std::string> lines;
        files::WriteConfigText(main.Config(), lines, model::CurrentModel());
        return QByteArray::fromStdString(files::JoinLines(lines));
    }

    // Saves through the dialog into target; gives the proposed name.
    QString Save(TFormMain& main, const QString& target) {
        QString proposed;
        runner_.Then(ChooseFile(target, &proposed));
        if (!target.isEmpty()) {
            runner_.Answer(TFormOkMessage::kMain);
        }
        main.B_SaveClick();
        return proposed;
    }
};

}  // namespace zorvel::window::testing
