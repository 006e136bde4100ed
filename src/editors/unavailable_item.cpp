/*
 * Gives the Russian hint text that explains why a list item is unavailable, with one fixed message
 * for each Unavailable value. PopupList::UpdateItemHint puts this text before an item's long text.
 */
#include "editors/unavailable_item.h"

namespace zorvel::editors {

QString UnavailableText(Unavailable why) {
    switch (why) {
        case Unavailable::LoopTypeForSensor:
            return "Недоступно: тип не подходит для радиодатчика этого шлейфа";
        case Unavailable::PatrolLoopOnly:
            return "Недоступно: тип \"ПАТРУЛЬ\" задается только шлейфу №4";
        case Unavailable::LoopTypeFixed:
            return "Недоступно: тип этого шлейфа не меняется";
        case Unavailable::SensorForLoopType:
            return "Недоступно: радиодатчик не подходит для типа этого шлейфа";
        case Unavailable::NotARadioFob:
            return "Недоступно: радиодатчик не является радиобрелоком";
        case Unavailable::SmsModeOfModel:
            return "Недоступно: режим не поддерживается прибором этой модели";
        case Unavailable::EventGroupOfModel:
            return "Недоступно: группа событий не поддерживается прибором этой модели";
        case Unavailable::PartitionOfModel:
            return "Недоступно: раздел не поддерживается прибором этой модели";
        case Unavailable::KeyOfModel:
            return "Недоступно: ключ с этим номером не поддерживается прибором этой модели";
    }
    // A value outside the listed enumerators gives an empty string, leaving UpdateItemHint with no
    // reason to show.
    return {};
}

}  // namespace zorvel::editors
