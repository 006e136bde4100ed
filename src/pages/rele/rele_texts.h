#pragma once

#include <QStringList>

namespace zorvel::model {
class T_ComDevice_Config;
}

// The texts of the relays grid, for the current model.
namespace zorvel::pages::rele_texts {

// The relay types the model offers, in table order, as name "|" hint.
QStringList TypeItems();
// The type of relay r as name "|" hint: a stored type the model does not offer keeps its own name.
QString TypeText(const model::T_ComDevice_Config& config, int r);
// "1" .. up to the partition count.
QStringList PartitionNumberItems();

}  // namespace zorvel::pages::rele_texts
