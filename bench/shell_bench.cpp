// The desktop program's start-up (process start to the main window shown) next to a bare Qt window
// started the same way, and a change of model next to creating as many bare widgets as the pages
// hold.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>

#include "shell/reg_device.h"
#include "window/main_window.h"
#include "window/startup.h"

namespace {

using zorvel::shell::TFormMain;

// Each start in an empty folder with empty settings, as on a first run.
void RunProgram(benchmark::State& state, const QString& program) {
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", home.path());
    if (!environment.contains("QT_QPA_PLATFORM")) {
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    }
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(home.path());
        process.start(program, {});
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            state.SkipWithError("the program did not start and end cleanly");
            break;
        }
    }
}

void BM_StartupConfigurator(benchmark::State& state) {
    RunProgram(state, ZORVEL_STARTUP_PROBE);
}
BENCHMARK(BM_StartupConfigurator)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_StartupBareWindow(benchmark::State& state) {
    RunProgram(state, ZORVEL_BARE_WINDOW_PROBE);
}
BENCHMARK(BM_StartupBareWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// A shown main window whose model menu the benchmark clicks.
class ShownMainWindow {
  public:
    ShownMainWindow() {
        zorvel::model::SetCurrentModel(12);
        main_ = std::make_unique<TFormMain>(settings_, QStringList{});
        main_->show();
        QApplication::processEvents();
    }
    TFormMain& Main() { return *main_; }
    QAction& Item(int model) {
        return *main_->findChild<QAction*>(QString("mnu_Device%1").arg(model));
    }
    // The widgets the pages hold for the model.
    int PageWidgetCount(int model) {
        Item(model).trigger();
        return static_cast<int>(
            main_->findChild<QTabWidget*>("PagesParam")->findChildren<QWidget*>().size());
    }

  private:
    QTemporaryDir dir_;
    QSettings store_{dir_.filePath("settings.ini"), QSettings::IniFormat};
    zorvel::shell::T_RegDevice settings_{store_};
    std::unique_ptr<TFormMain> main_;
};

// Alternates between a model and model 12, so every iteration is one full change.
void BM_ModelChange(benchmark::State& state) {
    ShownMainWindow window;
    const int models[] = {static_cast<int>(state.range(0)), 12};
    int next = 0;
    for (auto _ : state) {
        window.Item(models[next]).trigger();
        next = 1 - next;
    }
}
BENCHMARK(BM_ModelChange)->Arg(14)->Arg(22)->Unit(benchmark::kMillisecond);

// Baseline: creating and destroying as many bare labels as the pages of the model hold.
void BM_BareWidgets(benchmark::State& state) {
    ShownMainWindow window;
    const int count = window.PageWidgetCount(static_cast<int>(state.range(0)));
    state.counters["widgets"] = count;
    QWidget parent;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            new QLabel("label", &parent);
        }
        qDeleteAll(parent.findChildren<QLabel*>(Qt::FindDirectChildrenOnly));
    }
}
BENCHMARK(BM_BareWidgets)->Arg(14)->Arg(22)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    zorvel::shell::InstallLook();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
