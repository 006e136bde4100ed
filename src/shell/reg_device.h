#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "files/file_name_mask.h"
#include "model/current_model.h"

class QSettings;

namespace zorvel::shell {

// Mask slot elements.
using files::kMaskAlias;
using files::kMaskEmpty;
using files::kMaskIdentifier;
using files::kMaskPrefix;
using files::kMaskSuffix;
using files::MaskElement;

// Per-model settings: how configurations are opened and how saved files are named.
struct T_ModelSettings {
    bool ListModeOpenSave = false;
    QString ListPathSave;  // ends with a separator
    bool MaskMode = true;
    QString MaskPref;  // up to 10 characters
    QString MaskDelim1 = "_";
    QString MaskDelim2 = "_";
    QString MaskDelim3 = "_";
    QString MaskSuff;  // up to 10 characters
    std::array<std::uint8_t, 4> MaskIdent{kMaskPrefix, kMaskAlias, kMaskIdentifier, kMaskSuffix};
};

// The program settings, kept in the settings store of the current user: a general key with the
// program's own values and one key per device model.
class T_RegDevice {
  public:
    // The store stays owned by the caller and must outlive the object.
    explicit T_RegDevice(QSettings& store) : store_(store) {}

    // Reads everything; a stored "Device" of 1..24 becomes the current model. Missing values take
    // their defaults.
    void Load();
    // Writes everything.
    void Save();
    // Device := model, and only "Device" is written.
    void SetDevice(model::ModelNumber model);

    model::ModelNumber Device = model::kDefaultModel;
    bool HideHint = false;
    bool DebugMode = false;  // from the command line; not stored
    std::int32_t PortTM = 0;
    // File name of the iButton reader library, looked for in the program's and the system's
    // library folders only.
    QString TmexLibrary;
    QString ProgramDir;  // ends with a separator; not stored
    // Secrets of the device family that a service organisation may change; handed to the core
    // at start-up and never shown.
    QString DefaultChannelKey;
    QString FactoryPassword;
    QStringList Ds1961FactorySecrets;
    std::array<T_ModelSettings, model::kDetectionModel + 1> Models;
    // Copies of a device's file are kept here before it is replaced, the newest BackupKeep of each
    // device. The caller sets the default folder before Load.
    QString BackupFolder;
    std::int32_t BackupKeep = kDefaultBackupKeep;
    static constexpr std::int32_t kDefaultBackupKeep = 20;
    static constexpr std::int32_t kMaxBackupKeep = 999;

  private:
    QSettings& store_;
};

}  // namespace zorvel::shell
