#pragma once

class QCoreApplication;

namespace zorvel::shell {

// Loads Qt's own Russian texts (file dialogs, standard buttons, questions) into the application,
// whatever the system's locale: the program speaks Russian to its users. False, with a warning,
// when Qt's translations are not installed; Qt's English texts stay then.
bool InstallQtTranslations(QCoreApplication& app);

}  // namespace zorvel::shell
