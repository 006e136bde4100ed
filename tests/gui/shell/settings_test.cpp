/*
 * Checks how T_RegDevice reads and writes its values in a QSettings INI store: an empty store
 * gives the defaults, Save then Load keeps every value under its own key (top-level keys such as
 * "Device" and per-model groups such as "M05/"), bad values fall back to defaults, and SetDevice
 * writes just the device key. HandSecretsToCore then passes the loaded channel key, factory
 * password and DS1961 secrets to the core, where a new configuration and model::Secrets() read
 * them. Each test gets its own temporary INI file, and the fixture puts the current model back
 * afterwards.
 */
#include <gtest/gtest.h>

#include "gui/shell/qt_print.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include "model/builtin_secrets.h"
#include "model/com_device_config.h"
#include "model/commands.h"
#include "shell/reg_device.h"
#include "window/startup.h"

namespace zorvel::window {
namespace {

class SettingsTest : public ::testing::Test {
  protected:
    QSettings& Store() { return store_; }

    // Each call builds a new T_RegDevice on the same store, so a second call reads back what Save
    // wrote. ProgramDir is set before Load because each model's default ListPathSave is expected
    // to equal it.
    T_RegDevice Loaded() {
        T_RegDevice settings(store_);
        settings.ProgramDir = "/opt/zorvel/";
        settings.Load();
        return settings;
    }

  private:
    // dir_ is declared before store_ so the directory exists when store_ is built from a path
    // inside it; model_ restores the current model, which Load changes to the loaded Device.
    QTemporaryDir dir_;
    QSettings store_{dir_.filePath("settings.ini"), QSettings::IniFormat};
    model::ScopedCurrentModel model_{model::kDefaultModel};
};

TEST_F(SettingsTest, EmptyStoreGivesTheDefaults) {
    const T_RegDevice s = Loaded();
    EXPECT_EQ(s.Device, 12);
    EXPECT_EQ(model::CurrentModel(), 12);
    EXPECT_FALSE(s.HideHint);
    EXPECT_EQ(s.PortTM, 0);
    EXPECT_EQ(s.DefaultChannelKey, "7E7E7E7E7E7E7E7E");
    EXPECT_EQ(s.FactoryPassword, "47193");
    // Every model number from 1 to 24 gets its own settings record with the same defaults; only
    // MaskPref differs per model.
    for (int m = 1; m <= 24; ++m) {
        SCOPED_TRACE(m);
        const T_ModelSettings& r = s.Models[m];
        EXPECT_FALSE(r.ListModeOpenSave);
        EXPECT_EQ(r.ListPathSave, "/opt/zorvel/");
        EXPECT_TRUE(r.MaskMode);
        EXPECT_EQ(r.MaskDelim1, "_");
        EXPECT_EQ(r.MaskDelim2, "_");
        EXPECT_EQ(r.MaskDelim3, "_");
        EXPECT_EQ(r.MaskSuff, "");
        EXPECT_EQ(r.MaskIdent, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
    }
    EXPECT_EQ(s.Models[1].MaskPref, "M01");
    EXPECT_EQ(s.Models[11].MaskPref, "M10");  // models 10 to 14 share their short id
    EXPECT_EQ(s.Models[24].MaskPref, "M24");
}

TEST_F(SettingsTest, SaveAndLoadKeepEveryValueInItsKey) {
    T_RegDevice s = Loaded();
    s.Device = 7;
    s.HideHint = true;
    s.PortTM = 3;
    s.DefaultChannelKey = "0123456789ABCDEF";
    s.FactoryPassword = "11111";
    // Only model 5 is changed, so model 6 can show below that its defaults survive the save.
    s.Models[5].ListModeOpenSave = true;
    s.Models[5].ListPathSave = "/media/device/";
    s.Models[5].MaskMode = false;
    s.Models[5].MaskPref = "OBJ";
    s.Models[5].MaskDelim2 = "-";
    s.Models[5].MaskSuff = "end";
    s.Models[5].MaskIdent = {4, 3, 0, 1};
    s.Save();

    EXPECT_EQ(Store().value("Device").toInt(), 7);
    EXPECT_EQ(Store().value("HideHint").toInt(), 1);  // Booleans are stored as 0 and 1
    EXPECT_EQ(Store().value("M05/MaskPref").toString(), "OBJ");
    EXPECT_EQ(Store().value("M05/MaskMode").toInt(), 0);

    const T_RegDevice again = Loaded();
    EXPECT_EQ(again.Device, 7);
    EXPECT_EQ(model::CurrentModel(), 7);
    EXPECT_TRUE(again.HideHint);
    EXPECT_EQ(again.PortTM, 3);
    EXPECT_EQ(again.DefaultChannelKey, "0123456789ABCDEF");
    EXPECT_EQ(again.FactoryPassword, "11111");
    const T_ModelSettings& r = again.Models[5];
    EXPECT_TRUE(r.ListModeOpenSave);
    EXPECT_EQ(r.ListPathSave, "/media/device/");
    EXPECT_FALSE(r.MaskMode);
    EXPECT_EQ(r.MaskPref, "OBJ");
    EXPECT_EQ(r.MaskDelim2, "-");
    EXPECT_EQ(r.MaskSuff, "end");
    EXPECT_EQ(r.MaskIdent, (std::array<std::uint8_t, 4>{4, 3, 0, 1}));
    // An untouched model keeps its default prefix after the round trip.
    EXPECT_EQ(again.Models[6].MaskPref, "M06");
}

TEST_F(SettingsTest, OutOfRangeValuesFallBack) {
    Store().setValue("Device", 30);
    // Each of these is invalid: 7 is too large, -1 is negative and "x" is not a number. Each entry
    // falls back to its default, so the array stays 1, 2, 3, 4.
    Store().setValue("M03/MaskIdent2", 7);
    Store().setValue("M03/MaskIdent3", -1);
    Store().setValue("M03/MaskIdent4", "x");
    const T_RegDevice s = Loaded();
    EXPECT_EQ(model::CurrentModel(), 12);  // a "Device" outside 1..24 leaves the model
    EXPECT_EQ(s.Models[3].MaskIdent, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
}

TEST_F(SettingsTest, SetDeviceWritesOnlyTheDevice) {
    T_RegDevice s = Loaded();
    s.HideHint = true;
    s.SetDevice(21);
    EXPECT_EQ(Store().value("Device").toInt(), 21);
    // The HideHint change and every per-model group stay unwritten; only Save writes them.
    EXPECT_FALSE(Store().contains("HideHint"));
    EXPECT_FALSE(Store().contains("M21/MaskPref"));
}

// Builds a new configuration for the current model and reads parameter 1, 1 of the gk command,
// which takes the default channel key the core was given.
std::string ChannelKeyOfNewConfiguration() {
    const model::T_ComDevice_Config config(model::CurrentModel());
    return config.ParamText(model::cmd::gk, 1, 1);
}

TEST_F(SettingsTest, SecretsFromTheSettingsReachTheCore) {
    // Saves the core's process-wide secrets and restores them when the test ends, so other tests
    // see the old values.
    const model::ScopedSecrets restore(model::Secrets());
    HandSecretsToCore(Loaded());
    EXPECT_EQ(ChannelKeyOfNewConfiguration(), "7E7E7E7E7E7E7E7E");
    EXPECT_EQ(model::Secrets().factoryPassword, "47193");

    // A second hand-over after the store changes replaces the values from the first.
    Store().setValue("DefaultChannelKey", "00112233445566AA");
    Store().setValue("FactoryPassword", "12345");
    HandSecretsToCore(Loaded());
    EXPECT_EQ(ChannelKeyOfNewConfiguration(), "00112233445566AA");
    EXPECT_EQ(model::Secrets().factoryPassword, "12345");
}

TEST_F(SettingsTest, Ds1961FactorySecretsHaveTheFamilyValuesAndComeFromTheSettings) {
    const model::ScopedSecrets restore(model::Secrets());
    // The default list has two entries; the one-entry list stored below replaces both.
    EXPECT_EQ(Loaded().Ds1961FactorySecrets, QStringList({"5C44719247EC75B4", "B7EB8DEC0C1C037B"}));
    Store().setValue("Ds1961FactorySecrets", QStringList{"00112233445566AA"});
    HandSecretsToCore(Loaded());
    EXPECT_EQ(model::Secrets().ds1961FactorySecrets, std::vector<std::string>{"00112233445566AA"});
}

}  // namespace
}  // namespace zorvel::window
