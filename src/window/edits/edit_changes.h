#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "model/com_device_config.h"
#include "model/config_compare.h"
#include "window/shell_kit.h"

// How the program names the changes between two states of a configuration.
namespace zorvel::window {

// The text a save of the configuration writes (CP1251, CR LF) for the current model.
std::string WrittenText(const model::T_ComDevice_Config& config);

// What an edit changed, for "Отменить: ..." and "Повторить: ...": the first parameter changed,
// and how many more; empty when no parameter differs.
QString StepLabel(const model::ConfigComparison& comparison);

// The columns and rows of a list of changes from a state A ("Было") to a state B ("Стало");
// secrets are masked.
QStringList ChangeHeaders();
std::vector<QStringList> ChangeRows(const model::ConfigComparison& comparison);

}  // namespace zorvel::window
