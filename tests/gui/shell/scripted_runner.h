#pragma once

#include <QDialog>
#include <QString>
#include <deque>
#include <vector>

#include "gui/window_test_kit.h"
#include "shell/dialog_service.h"

namespace zorvel::shell::testing {

// Answers modal dialogs from a script and records what was asked.
class ScriptedRunner : public ModalRunner {
  public:
    struct Question {
        QString dialog;  // the dialog's objectName
        QString text;
    };

    int Run(QDialog& dialog, const QString& question) override {
        asked.push_back({dialog.objectName(), question});
        if (answers.empty()) {
            return kUnscripted;
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    static constexpr int kUnscripted = -1;
    std::deque<int> answers;
    std::vector<Question> asked;
};

}  // namespace zorvel::shell::testing
