#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zorvel::editors {

class TEditCLB;

// Checks the items of a number list such as the partitions "1,3-5" (item n - 1 for number n):
// tokens are split at separator, a token with rangeMark is a range. A list of fewer than two
// items is checked exactly when text is not empty. Numbers beyond the items check nothing.
void SetChecksFromList(const QString& text, const QString& separator, TEditCLB& checkList,
                       const QString& rangeMark);

// The items (0-based) that a number list checks in a list of `items` items, by the same rule.
QList<int> ListedItems(const QString& text, const QString& separator, int items,
                       const QString& rangeMark);

// The index of the first of lines equal to line; lines.size() when none is.
int IndexOfLine(const QString& line, const QStringList& lines);

}  // namespace zorvel::editors
