#include "editors/number_list.h"

#include <algorithm>

#include "editors/check_list_editors.h"

namespace zorvel::editors {

void SetChecksFromList(const QString& text, const QString& separator, TEditCLB& checkList,
                       const QString& rangeMark) {
    checkList.ClearChecks();
    const int items = checkList.count();
    if (items < 2) {
        checkList.SetChecked(0, !text.isEmpty());
        return;
    }
    QString rest = text + separator;
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf(separator);
        const QString token = rest.left(end);
        if (token.isEmpty()) {
            break;
        }
        const qsizetype mark = token.indexOf(rangeMark);
        if (mark >= 0) {
            const int first = std::max(token.left(mark).toInt(), 1);
            const int last = std::min(token.mid(mark + rangeMark.size()).toInt(), items);
            for (int i = first; i <= last; ++i) {
                checkList.SetChecked(i - 1, true);
            }
        } else {
            const int n = token.toInt();
            if (n >= 1 && n <= items) {
                checkList.SetChecked(n - 1, true);
            }
        }
        rest.remove(0, end + separator.size());
    }
    checkList.viewport()->update();
}

int IndexOfLine(const QString& line, const QStringList& lines) {
    const qsizetype index = lines.indexOf(line);
    return static_cast<int>(index < 0 ? lines.size() : index);
}

}  // namespace zorvel::editors
