/*
 * Builds the display texts of the relay grid from the relay type option table and the model's
 * counts. These are the list of offered types, one relay's type text, and the partition numbers
 * for the single-choice list.
 */
#include "pages/rele/rele_texts.h"

#include "model/com_device_config.h"
#include "model/model_counts.h"
#include "model/options/option_tables.h"
#include "shell/qt_text.h"

namespace zorvel::pages::rele_texts {
namespace {

using model::OptionTable;

}  // namespace

QStringList TypeItems() {
    QStringList items;
    // Entry n - 1 is the n-th offered record, so a list row plus one is the p that Reles_SaveType
    // expects.
    for (int n = 1; n <= model::OptionCount(OptionTable::RelayType); ++n) {
        items << shell::ToQString(model::OptionText(
            OptionTable::RelayType, model::OptionRecordAt(OptionTable::RelayType, n)));
    }
    return items;
}

QString TypeText(const model::T_ComDevice_Config& config, int r) {
    const int code = config.RelayType(r);
    const model::OptionRecord offered = model::OptionRecordOfCode(OptionTable::RelayType, code);
    // A stored code the model does not offer is looked up across the whole table, record by record
    // up to the first empty text. When the code is offered, or not found, the configuration's own
    // type text is shown.
    if (model::OptionCode(OptionTable::RelayType, offered) != code) {
        for (model::OptionRecord record = 0;
             !model::OptionText(OptionTable::RelayType, record).empty(); ++record) {
            if (model::OptionCode(OptionTable::RelayType, record) == code) {
                return shell::ToQString(model::OptionText(OptionTable::RelayType, record));
            }
        }
    }
    return shell::ToQString(config.RelayTypeText(r));
}

QStringList PartitionNumberItems() {
    QStringList items;
    for (int n = 1; n <= model::PartitionCount(); ++n) {
        items << QString::number(n);
    }
    return items;
}

}  // namespace zorvel::pages::rele_texts
