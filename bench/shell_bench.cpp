// The desktop program's start-up (process start to the main window shown) next to a bare Qt window
// started the same way, and a change of model next to creating as many bare widgets as the pages
// hold, and the loops page of model 14 with all its 128 loops next to as many bare grid cells.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <memory>

#include "model/commands.h"
#include "pages/page.h"
#include "shell/reg_device.h"
#include "window/main_window.h"
#include "window/startup.h"

namespace {

using zorvel::window::TFormMain;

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

// Model 14 with an expander supplying loops 5..128: the loops grid shows all 128 loops.
constexpr int kExpanderLoops = 124;
constexpr int kLoopsGridColumns = 5;

// Building and drawing the loops page, as a change of model or an opened file does.
void BM_LoopsPage128Loops(benchmark::State& state) {
    ShownMainWindow window;
    window.Item(14).trigger();
    zorvel::model::T_ComDevice_Config& config = window.Main().Config();
    config.SetExpanderType(1, 3);
    config.SetExpanderLoopCount(1, kExpanderLoops);
    config.SetExpanderFirstLoop(1, 5);
    zorvel::pages::Page& page = window.Main().PageOf(zorvel::pages::PageId::Shleifs);
    for (auto _ : state) {
        page.Create();
        page.Redraw();
    }
    auto* grid = window.Main().findChild<QTableWidget*>("SG_Shleifs");
    state.counters["cells"] = (grid->rowCount() + 1) * (grid->columnCount() + 1);
}
BENCHMARK(BM_LoopsPage128Loops)->Unit(benchmark::kMillisecond);

// Baseline: a bare table of as many cells, each given a text.
void BM_BareCells128Loops(benchmark::State& state) {
    const int rows = 4 + kExpanderLoops + 1;
    state.counters["cells"] = rows * kLoopsGridColumns;
    QWidget parent;
    for (auto _ : state) {
        auto* table = new QTableWidget(rows, kLoopsGridColumns, &parent);
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < kLoopsGridColumns; ++col) {
                table->setItem(row, col, new QTableWidgetItem(QString::number(row)));
            }
        }
        delete table;
    }
}
BENCHMARK(BM_BareCells128Loops)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    zorvel::window::InstallLook();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
