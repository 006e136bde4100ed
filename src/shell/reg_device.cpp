/*
 * Loads and saves the program's settings through a QSettings store that the caller owns. General
 * values sit at the top level. Each row of the device model table that has a title gets its own
 * group, taken from its registry key, which holds one T_ModelSettings indexed by the row's number.
 * Load reads every value with a fallback and clamps the values that have a range; Save writes them
 * all and flushes with sync; SetDevice writes only the model number and does not flush. Load and
 * Save use the same key names and groups, so a change to one must be made in the other.
 */
#include "shell/reg_device.h"

#include <QSettings>

#include "model/builtin_secrets.h"
#include "model/device_models.h"
#include "platform/ibutton_library.h"
#include "shell/qt_text.h"

namespace zorvel::shell {
namespace {

constexpr const char* kDevice = "Device";
constexpr const char* kHideHint = "HideHint";
constexpr const char* kPortTM = "PortTM";
constexpr const char* kTmexLibrary = "TmexLibrary";
constexpr const char* kDefaultChannelKey = "DefaultChannelKey";
constexpr const char* kFactoryPassword = "FactoryPassword";
constexpr const char* kDs1961FactorySecrets = "Ds1961FactorySecrets";
constexpr const char* kBackupFolder = "BackupFolder";
constexpr const char* kBackupKeep = "BackupKeep";
// One name per MaskIdent slot. ReadModel and WriteModel index this array by slot, so it needs as
// many names as MaskIdent has slots.
constexpr const char* kMaskIdentNames[] = {"MaskIdent1", "MaskIdent2", "MaskIdent3", "MaskIdent4"};
constexpr int kMaskElementMax = kMaskSuffix;

// Load and Save skip rows with an empty title, so such rows get no group and their Models entry
// keeps its defaults.
bool IsModelRow(const model::TDeviceImage& row) {
    return !row.Title.empty();
}

// The group of a model's key: its settings key below the general key.
QString ModelGroup(const model::TDeviceImage& row) {
    const QString base = ToQString(model::DeviceModel(0).RegistryKey);
    QString key = ToQString(row.RegistryKey);
    // Example: with a general key A\B and a row key A\B\C, the prefix is cut and leaves \C, which
    // the replace turns into /C, the separator QSettings uses to nest groups. A key that does not
    // start with the general key is kept whole.
    if (key.startsWith(base)) {
        key.remove(0, base.size());
    }
    return key.replace('\\', '/');
}

bool ReadFlag(const QSettings& store, const char* name, bool fallback) {
    // Flags are stored as 1 or 0 and any nonzero number reads as true. A stored value that is not
    // a number converts to 0, so it reads as false, not as the fallback.
    return store.value(name, fallback ? 1 : 0).toInt() != 0;
}

void WriteFlag(QSettings& store, const char* name, bool value) {
    store.setValue(name, value ? 1 : 0);
}

T_ModelSettings ReadModel(const QSettings& store, const model::TDeviceImage& row,
                          const QString& programDir) {
    // A default-built T_ModelSettings supplies most fallbacks. The save path falls back to the
    // program folder instead, and the prefix falls back to the row's ShortId.
    const T_ModelSettings defaults;
    T_ModelSettings m;
    m.ListPathSave = store.value("ListPathSave", programDir).toString();
    m.ListModeOpenSave = ReadFlag(store, "ListModeOpenSave", defaults.ListModeOpenSave);
    m.MaskMode = ReadFlag(store, "MaskMode", defaults.MaskMode);
    m.MaskPref = store.value("MaskPref", ToQString(row.ShortId)).toString();
    m.MaskDelim1 = store.value("MaskDelim1", defaults.MaskDelim1).toString();
    m.MaskDelim2 = store.value("MaskDelim2", defaults.MaskDelim2).toString();
    m.MaskDelim3 = store.value("MaskDelim3", defaults.MaskDelim3).toString();
    m.MaskSuff = store.value("MaskSuff", defaults.MaskSuff).toString();
    for (std::size_t slot = 0; slot < m.MaskIdent.size(); ++slot) {
        bool ok = false;
        const int value = store.value(kMaskIdentNames[slot], defaults.MaskIdent[slot]).toInt(&ok);
        // A slot keeps its stored value only when that value is a number from kMaskEmpty to
        // kMaskSuffix. Anything else, such as text or a number above kMaskSuffix, takes that
        // slot's default, so a damaged store cannot put an unknown element in the mask.
        m.MaskIdent[slot] = ok && value >= kMaskEmpty && value <= kMaskElementMax
                                ? static_cast<std::uint8_t>(value)
                                : defaults.MaskIdent[slot];
    }
    return m;
}

void WriteModel(QSettings& store, const T_ModelSettings& m) {
    store.setValue("ListPathSave", m.ListPathSave);
    WriteFlag(store, "ListModeOpenSave", m.ListModeOpenSave);
    WriteFlag(store, "MaskMode", m.MaskMode);
    store.setValue("MaskPref", m.MaskPref);
    store.setValue("MaskDelim1", m.MaskDelim1);
    store.setValue("MaskDelim2", m.MaskDelim2);
    store.setValue("MaskDelim3", m.MaskDelim3);
    store.setValue("MaskSuff", m.MaskSuff);
    for (std::size_t slot = 0; slot < m.MaskIdent.size(); ++slot) {
        // Written as plain numbers, which is the form ReadModel range-checks when it reads them
        // back.
        store.setValue(kMaskIdentNames[slot], m.MaskIdent[slot]);
    }
}

}  // namespace

void T_RegDevice::Load() {
    Device = model::CurrentModel();
    // Without a stored value, Device stays the current model. A stored value is assigned to Device
    // as it is, but it becomes the current model only when it lies within kFirstModel..kLastModel,
    // so an out-of-range number changes Device and leaves the current model alone.
    if (store_.contains(kDevice)) {
        const int stored = store_.value(kDevice).toInt();
        Device = static_cast<model::ModelNumber>(stored);
        if (stored >= model::kFirstModel && stored <= model::kLastModel) {
            model::SetCurrentModel(static_cast<model::ModelNumber>(stored));
        }
    }
    HideHint = ReadFlag(store_, kHideHint, false);
    PortTM = store_.value(kPortTM, 0).toInt();
    // Falls back to the platform's default library name.
    TmexLibrary = store_.value(kTmexLibrary, platform::DefaultTmexLibraryName()).toString();
    // The core holds the family's values until the settings are handed to it.
    DefaultChannelKey =
        store_.value(kDefaultChannelKey, ToQString(model::Secrets().channelKey)).toString();
    FactoryPassword =
        store_.value(kFactoryPassword, ToQString(model::Secrets().factoryPassword)).toString();
    // The built-in DS1961 secrets become the fallback list, so a store without this key yields all
    // of them.
    QStringList factorySecrets;
    for (const std::string& secret : model::Secrets().ds1961FactorySecrets) {
        factorySecrets << ToQString(secret);
    }
    Ds1961FactorySecrets = store_.value(kDs1961FactorySecrets, factorySecrets).toStringList();
    // The field's own value is the fallback, which is why the caller must set the default folder
    // before Load.
    BackupFolder = store_.value(kBackupFolder, BackupFolder).toString();
    bool keepRead = false;
    const int keep = store_.value(kBackupKeep, kDefaultBackupKeep).toInt(&keepRead);
    // Example: a stored 0, 1000 or text gives 20, while a stored 5 is kept.
    BackupKeep = keepRead && keep >= 1 && keep <= kMaxBackupKeep ? keep : kDefaultBackupKeep;
    for (const model::TDeviceImage& row : model::DeviceModelTable()) {
        if (!IsModelRow(row)) {
            continue;
        }
        // Keys inside ReadModel are relative to this group. endGroup must follow before the next
        // row, or that row's group would nest inside this one.
        store_.beginGroup(ModelGroup(row));
        Models[row.Number] = ReadModel(store_, row, ProgramDir);
        store_.endGroup();
    }
}

void T_RegDevice::Save() {
    store_.setValue(kDevice, Device);
    WriteFlag(store_, kHideHint, HideHint);
    store_.setValue(kPortTM, PortTM);
    store_.setValue(kTmexLibrary, TmexLibrary);
    store_.setValue(kDefaultChannelKey, DefaultChannelKey);
    store_.setValue(kFactoryPassword, FactoryPassword);
    store_.setValue(kDs1961FactorySecrets, Ds1961FactorySecrets);
    store_.setValue(kBackupFolder, BackupFolder);
    store_.setValue(kBackupKeep, BackupKeep);
    for (const model::TDeviceImage& row : model::DeviceModelTable()) {
        if (!IsModelRow(row)) {
            continue;
        }
        store_.beginGroup(ModelGroup(row));
        WriteModel(store_, Models[row.Number]);
        store_.endGroup();
    }
    // Flushes at once, unlike SetDevice, so everything written here reaches permanent storage when
    // Save returns.
    store_.sync();
}

// Written when the event loop next turns, not at once: a flush to disk on every change of model
// would keep the user waiting on the disk.
void T_RegDevice::SetDevice(model::ModelNumber model) {
    Device = model;
    store_.setValue(kDevice, Device);
}

}  // namespace zorvel::shell
