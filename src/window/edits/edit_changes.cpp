/*
 * Turns a configuration, or a comparison of two, into the texts that name edits and list their
 * changes.
 */
#include "window/edits/edit_changes.h"

#include "files/config_writer.h"
#include "files/text_routines.h"
#include "shell/qt_text.h"

namespace zorvel::window {

std::string WrittenText(const model::T_ComDevice_Config& config) {
    std::vector<std::string> lines;
    // The lines are built for the current model and joined into one text.
    files::WriteConfigText(config, lines, model::CurrentModel());
    return files::JoinLines(lines);
}

QString StepLabel(const model::ConfigComparison& comparison) {
    if (comparison.differences.empty()) {
        return {};
    }
    const model::ParamDifference& first = comparison.differences.front();
    QString label = ToQString(first.name) + " (" + ToQString(first.ref) + ")";
    // Example: three differences give the first one's name and ref followed by " и ещё 2".
    if (comparison.differences.size() > 1) {
        label += QString(" и ещё %1").arg(comparison.differences.size() - 1);
    }
    return label;
}

QStringList ChangeHeaders() {
    return {"Параметр", "Название", "Было", "Стало"};
}

std::vector<QStringList> ChangeRows(const model::ConfigComparison& comparison) {
    std::vector<QStringList> rows;
    for (const model::ParamDifference& d : comparison.differences) {
        rows.push_back({ToQString(d.ref), ToQString(d.name),
                        ToQString(model::ShownValue(d, d.valueA, false)),
                        ToQString(model::ShownValue(d, d.valueB, false))});
    }
    return rows;
}

}  // namespace zorvel::window
