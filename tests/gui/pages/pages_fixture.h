#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>

#include "../shell/scripted_runner.h"
#include "files/config_text_buffer.h"
#include "files/model_switch.h"
#include "gui/find_control.h"
#include "gui/settled_start.h"
#include "model/com_device_config.h"
#include "model/current_model.h"
#include "shell/reg_device.h"
#include "window/main_window.h"

namespace zorvel::pages::testing {

// The main window over settings in a temporary folder, showing a model's defaults on its pages;
// the dialogs answer from a script.
class PagesTest : public ::testing::Test {
  protected:
    PagesTest() : store_(dir_.filePath("settings.ini"), QSettings::IniFormat), settings_(store_) {
        settings_.ProgramDir = dir_.path() + "/";
    }
    // Hidden first, so that the focus leaves the pages while they still exist.
    ~PagesTest() override {
        if (main_) {
            main_->hide();
        }
    }

    // Shows the window with the pages built and drawn for the model's defaults.
    window::TFormMain& Show(model::ModelNumber m) {
        model::SetCurrentModel(m);
        if (main_) {
            main_->hide();
        }
        settings_.Load();  // the window takes its settings read, as at start-up
        main_ = std::make_unique<window::TFormMain>(settings_, QStringList{});
        main_->Dialogs().SetRunner(&runner_);
        main_->show();
        EXPECT_TRUE(window::testing::SettleStart(*main_));
        main_->Config().Rebuild(m);
        main_->Redraw_All();
        return *main_;
    }

    template <typename T = QWidget>
    T& Find(const char* name) {
        return zorvel::testing::FindControl<T>(*main_, name);
    }

    // The tab sheet a control stands on.
    QString SheetOf(const char* name) {
        for (QWidget* w = &Find(name); w != nullptr; w = w->parentWidget()) {
            if (w->objectName().startsWith("Tab_")) {
                return w->objectName();
            }
        }
        return {};
    }

    bool TabShown(const char* sheet) {
        auto& tabs = Find<QTabWidget>("PagesParam");
        return tabs.isTabVisible(tabs.indexOf(&Find(sheet)));
    }

    model::T_ComDevice_Config& Config() { return main_->Config(); }

    // Types the text one key press at a time, Cyrillic included.
    static void Type(QWidget& widget, const QString& text) {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&widget, &press);
        }
    }

    QTemporaryDir dir_;
    model::ScopedCurrentModel model_{model::kDefaultModel};
    files::ScopedConfigText buffer_;
    files::ScopedModelSwitchHandler switchHandler_{{}};
    QSettings store_;
    shell::T_RegDevice settings_;
    shell::testing::ScriptedRunner runner_;
    std::unique_ptr<window::TFormMain> main_;
};

}  // namespace zorvel::pages::testing
