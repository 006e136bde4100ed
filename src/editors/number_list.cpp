/*
 * Turns a number list such as "1,3-5" into 0-based item indices and checks those items in a
 * check-list popup. SetChecksFromList clears the old checks, checks each index from ListedItems,
 * then repaints. IndexOfLine maps a text to its position in a list of lines.
 */
#include "editors/number_list.h"

#include <algorithm>

#include "editors/check_list_editors.h"

namespace zorvel::editors {

void SetChecksFromList(const QString& text, const QString& separator, TEditCLB& checkList,
                       const QString& rangeMark) {
    checkList.ClearChecks();
    for (const int index : ListedItems(text, separator, checkList.count(), rangeMark)) {
        checkList.SetChecked(index, true);
    }
    checkList.viewport()->update();
}

QList<int> ListedItems(const QString& text, const QString& separator, int items,
                       const QString& rangeMark) {
    QList<int> listed;
    if (items < 2) {
        if (!text.isEmpty()) {
            listed << 0;
        }
        return listed;
    }
    // Appending the separator makes the last token end at a separator like every other token, so
    // each pass can cut at indexOf(separator).
    QString rest = text + separator;
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf(separator);
        const QString token = rest.left(end);
        // An empty token, as from ",," or a leading separator, stops the parse, and any tokens
        // after it are ignored.
        if (token.isEmpty()) {
            break;
        }
        const qsizetype mark = token.indexOf(rangeMark);
        if (mark >= 0) {
            // Range ends are clamped to 1..items. With items = 4, "3-9" gives 3..4, that is
            // indices 2 and 3. A non-number converts to 0 and so starts at 1. A repeated number is
            // listed twice.
            const int first = std::max(token.left(mark).toInt(), 1);
            const int last = std::min(token.mid(mark + rangeMark.size()).toInt(), items);
            for (int i = first; i <= last; ++i) {
                listed << i - 1;
            }
        } else {
            const int n = token.toInt();
            if (n >= 1 && n <= items) {
                listed << n - 1;
            }
        }
        rest.remove(0, end + separator.size());
    }
    return listed;
}

int IndexOfLine(const QString& line, const QStringList& lines) {
    const qsizetype index = lines.indexOf(line);
    return static_cast<int>(index < 0 ? lines.size() : index);
}

}  // namespace zorvel::editors
