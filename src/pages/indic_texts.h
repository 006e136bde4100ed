#pragma once

#include <QStringList>

// The lists of the page "Индикация" and the remote indicator's arming modes; "Реле" shows the
// radio siren's list too.
namespace zorvel::pages::indic_texts {

// "Включен всегда", "Гашение через 5 сек" .. "Гашение через 180 сек".
QStringList ArmingModeItems();

QStringList SirenRadioItems();
QStringList CaseIndicationItems();

}  // namespace zorvel::pages::indic_texts
