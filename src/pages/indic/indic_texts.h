#pragma once

#include <QStringList>

// The lists of the page "Индикация" and the remote indicator's arming modes.
namespace zorvel::pages::indic_texts {

// "Включен всегда", "Гашение через 5 сек" .. "Гашение через 180 сек".
QStringList ArmingModeItems();
// The item of a stored time until the indicator goes dark: 0 is "always on"; any other time is
// the nearest item from 5 seconds up, a tie going to the longer time.
int ArmingModeIndex(int seconds);
// The stored time of an item.
int ArmingModeSeconds(int index);

QStringList SirenRadioItems();
QStringList CaseIndicationItems();

}  // namespace zorvel::pages::indic_texts
