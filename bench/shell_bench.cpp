// The desktop program's start-up (process start to the main window shown) next to a bare Qt window
// started the same way and the bare window with one line of text, and its resident memory with a
// full model-14 file open next to the bare window's; a change of model next to creating as many
// bare widgets as the pages hold, and the loops page of model 14 with all its 128 loops next to as
// many bare grid cells; opening a full model-14 file until every page is drawn; list mode over a
// folder of 1,000 files.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "full_text.h"
#include "model/commands.h"
#include "pages/page.h"
#include "shell/dialog_service.h"
#include "shell/reg_device.h"
#include "window/main_window.h"
#include "window/open_list_dialog.h"
#include "window/startup.h"

namespace {

using zorvel::window::TFormMain;

// A probe's process, to run in the folder with empty settings.
void PrepareProbe(QProcess& process, const QTemporaryDir& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", home.path());
    if (!environment.contains("QT_QPA_PLATFORM")) {
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    }
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(home.path());
}

// Runs a probe; gives its output, or nothing when it did not end cleanly.
std::optional<QByteArray> RunProbe(const QString& program, const QTemporaryDir& home,
                                   const QStringList& arguments = {}) {
    QProcess process;
    PrepareProbe(process, home);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

// The figure a probe's output gives after the word, or 0.
double Reported(const QByteArray& output, const QByteArray& word) {
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith(word + ' ')) {
            return line.mid(word.size() + 1).trimmed().toDouble();
        }
    }
    return 0;
}

// One start of a probe: from starting the process to its report that the window is shown, and the
// processor time it reports having used by then. What the process does after, its exit, is not
// part of it.
struct Start {
    double wallMs = 0;
    double cpuMs = 0;
};

std::optional<Start> TimeStart(const QString& program, const QTemporaryDir& home,
                               const QStringList& arguments) {
    QProcess process;
    PrepareProbe(process, home);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    QByteArray output;
    std::optional<double> shownMs;
    while (!shownMs && process.waitForReadyRead(60000)) {
        output += process.readAllStandardOutput();
        const qsizetype report = output.indexOf("cpu_ms ");
        if (report >= 0 && output.indexOf('\n', report) >= 0) {
            shownMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        }
    }
    if (!shownMs || !process.waitForFinished(60000) || process.exitCode() != 0) {
        return std::nullopt;
    }
    return Start{*shownMs, Reported(output, "cpu_ms")};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The configurator's start-up next to the bare window and the bare window with one line of text,
// each start in an empty folder with empty settings, as on a first run. Each round starts all
// three in turn, so that the machine's changes of pace fall on them alike: the times are medians
// over the rounds, the ratios (vs_bare, vs_text) medians of each round's own ratios.
void BM_StartupNextToBaselines(benchmark::State& state) {
    struct Probe {
        const char* name;
        QString program;
        QStringList arguments;
        std::vector<Start> starts;
    };
    std::array<Probe, 3> probes{Probe{"configurator", ZORVEL_STARTUP_PROBE, {}, {}},
                                Probe{"bare", ZORVEL_BARE_WINDOW_PROBE, {}, {}},
                                Probe{"text", ZORVEL_BARE_WINDOW_PROBE, {"--text"}, {}}};
    QTemporaryDir home;
    for (auto _ : state) {
        for (Probe& probe : probes) {
            const std::optional<Start> start = TimeStart(probe.program, home, probe.arguments);
            if (!start) {
                state.SkipWithError("a probe did not start and end cleanly");
                return;
            }
            probe.starts.push_back(*start);
        }
    }
    const auto figures = [](const std::vector<Start>& starts, double Start::*figure) {
        std::vector<double> values;
        for (const Start& start : starts) {
            values.push_back(start.*figure);
        }
        return values;
    };
    const auto ratios = [](const std::vector<Start>& a, const std::vector<Start>& b,
                           double Start::*figure) {
        std::vector<double> values;
        for (std::size_t i = 0; i < a.size(); ++i) {
            values.push_back(a[i].*figure / b[i].*figure);
        }
        return values;
    };
    for (const Probe& probe : probes) {
        const std::string name(probe.name);
        state.counters[name + "_ms"] = Median(figures(probe.starts, &Start::wallMs));
        state.counters[name + "_cpu_ms"] = Median(figures(probe.starts, &Start::cpuMs));
    }
    const std::vector<Start>& configurator = probes[0].starts;
    for (const Probe* baseline : {&probes[1], &probes[2]}) {
        const std::string name = std::string("vs_") + baseline->name;
        state.counters[name] = Median(ratios(configurator, baseline->starts, &Start::wallMs));
        state.counters[name + "_cpu"] =
            Median(ratios(configurator, baseline->starts, &Start::cpuMs));
    }
}
BENCHMARK(BM_StartupNextToBaselines)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// The resident memory a probe reports, in kilobytes; 0 when it reports none.
long ProbeResidentKilobytes(const QString& program, const QTemporaryDir& home) {
    const std::optional<QByteArray> output = RunProbe(program, home, {"--resident"});
    return output ? static_cast<long>(Reported(*output, "resident_kb")) : 0;
}

void WriteFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// The program with a full model-14 file opened at start-up and every page built, next to the bare
// window: their resident memory.
void BM_ResidentModel14(benchmark::State& state) {
    QTemporaryDir home;
    WriteFile(QDir(home.path()).filePath("config.ini"), FullText(14));
    long configurator = 0;
    long bare = 0;
    for (auto _ : state) {
        configurator = ProbeResidentKilobytes(ZORVEL_STARTUP_PROBE, home);
        bare = ProbeResidentKilobytes(ZORVEL_BARE_WINDOW_PROBE, home);
        if (configurator == 0 || bare == 0) {
            state.SkipWithError("a probe did not report its resident memory");
            return;
        }
    }
    state.counters["configurator_kb"] = static_cast<double>(configurator);
    state.counters["bare_window_kb"] = static_cast<double>(bare);
    state.counters["ratio"] = static_cast<double>(configurator) / static_cast<double>(bare);
}
BENCHMARK(BM_ResidentModel14)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A shown main window whose model menu the benchmark clicks.
class ShownMainWindow {
  public:
    // prepare: settings stored before the window reads them.
    explicit ShownMainWindow(const std::function<void(QSettings&)>& prepare = {}) {
        if (prepare) {
            prepare(store_);
        }
        zorvel::model::SetCurrentModel(12);
        settings_.Load();  // the window takes its settings read, as at start-up
        main_ = std::make_unique<TFormMain>(settings_, QStringList{});
        main_->show();
        // Until the pages put off at start-up are built, after the first paint.
        do {
            QApplication::processEvents();
        } while (main_->PagesOwed());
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

// Answers the open dialog with one file and every question with its first answer.
class OpeningRunner : public zorvel::shell::ModalRunner {
  public:
    explicit OpeningRunner(QString path) : path_(std::move(path)) {}
    int Run(QDialog& dialog, const QString&) override {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            files->selectFile(path_);
            return QDialog::Accepted;
        }
        return 1;
    }

  private:
    QString path_;
};

// Opening a full model-14 file while model 12 is current, until every shown page is drawn.
void BM_OpenFile14UntilDrawn(benchmark::State& state) {
    ShownMainWindow window;
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("full14.ini");
    WriteFile(path, FullText(14));
    OpeningRunner runner(path);
    window.Main().Dialogs().SetRunner(&runner);
    auto& tabs = *window.Main().findChild<QTabWidget*>("PagesParam");
    for (auto _ : state) {
        state.PauseTiming();
        window.Item(12).trigger();
        QApplication::processEvents();
        state.ResumeTiming();
        window.Main().B_OpenClick();
        for (int i = 0; i < tabs.count(); ++i) {
            if (tabs.isTabVisible(i)) {
                tabs.setCurrentIndex(i);
                tabs.widget(i)->grab();
            }
        }
    }
    window.Main().Dialogs().SetRunner(nullptr);
    state.counters["model"] = zorvel::model::CurrentModel();
}
BENCHMARK(BM_OpenFile14UntilDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every tick of list mode's timer, timed as the timer runs it.
class TickTimer : public QObject {
  public:
    explicit TickTimer(zorvel::window::OpenFileListView& list) : list_(list) {}
    qint64 longestNs = 0;
    int ticks = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Timer) {
            return false;
        }
        QElapsedTimer tick;
        tick.start();
        list_.TimerTestListConfigTimer();
        longestNs = std::max(longestNs, tick.nsecsElapsed());
        ++ticks;
        return true;
    }

  private:
    zorvel::window::OpenFileListView& list_;
};

constexpr int kListFiles = 1000;

// List mode over a folder of 1,000 model-12 files: from the open click until every file's details
// are read, with the longest tick of the event loop's reading.
void BM_ListMode1000Files(benchmark::State& state) {
    QTemporaryDir folder;
    for (int i = 1; i <= kListFiles; ++i) {
        WriteFile(QDir(folder.path()).filePath(QString("obj%1.ini").arg(i, 4, 10, QChar('0'))),
                  FullText(12, "Obj" + std::to_string(i)));
    }
    ShownMainWindow window([&folder](QSettings& store) {
        store.setValue("M12/ListModeOpenSave", 1);
        store.setValue("M12/ListPathSave", folder.path());
    });
    // The list's widgets are made outside the timed clicks.
    auto& timer = *window.Main().FileList().Controls().timer;
    TickTimer ticks(window.Main().FileList());
    timer.installEventFilter(&ticks);
    for (auto _ : state) {
        window.Main().B_OpenClick();
        while (timer.isActive()) {
            QApplication::processEvents();
        }
        state.PauseTiming();
        window.Main().B_CancelOpenListClick();
        state.ResumeTiming();
    }
    state.counters["files"] = window.Main().FileList().Count();
    state.counters["ticks"] = ticks.ticks / static_cast<double>(state.iterations());
    state.counters["longest_tick_ms"] = static_cast<double>(ticks.longestNs) / 1e6;
}
BENCHMARK(BM_ListMode1000Files)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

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
