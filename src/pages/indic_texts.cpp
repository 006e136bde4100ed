/*
 * Builds the fixed item lists for the indication page's controls. The arming mode list is derived
 * from the rules' delay table.
 */
#include "pages/indic_texts.h"

#include "rules/arming_delay.h"

namespace zorvel::pages::indic_texts {

QStringList ArmingModeItems() {
    QStringList items{"Включен всегда"};
    // The first delay entry is skipped and "Включен всегда" takes index 0, so each item's index
    // matches its delay's index.
    for (const int seconds : rules::ArmingDelays().subspan(1)) {
        items << QString("Гашение через %1 сек").arg(seconds);
    }
    return items;
}

QStringList SirenRadioItems() {
    return {"Включать всегда", "Включать при взятом разделе", "Не включать"};
}

QStringList CaseIndicationItems() {
    return {"Включена всегда", "Гашение через 30 сек."};
}

}  // namespace zorvel::pages::indic_texts
