/*
 * Keeps one process-wide reader state, loads the 1-Wire library by absolute path and resolves its
 * five entry points. LoadTMEX loads at once. LoadTMEXWhenUsed only records the name and folders,
 * and the next Tmex() call runs LoadTMEX with them. Both first call UnloadTMEX, which clears the
 * entry points, the set-up flag, the library and any put-off load, so nothing of an earlier
 * library survives a new load.
 */
#include "platform/ibutton_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <memory>
#include <optional>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace zorvel::platform {
namespace {

// The reader's port type as the API numbers it.
constexpr std::uint16_t kPortType = 5;

struct PendingLoad {
    QString libraryName;
    QStringList folders;
};

struct Loaded {
    TmexState state;
    std::unique_ptr<QLibrary> library;
    std::optional<PendingLoad> pending;  // LoadTMEXWhenUsed's, until the reader is asked for
};

Loaded& Reader() {
    // A function-local static, created on the first call from any function in this file.
    static Loaded reader;
    return reader;
}

QStringList SystemLibraryFolders() {
#if defined(_WIN32)
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    // A length of MAX_PATH or more means the buffer was too small. The list is then empty, and
    // only the program's own folders are searched.
    if (length == 0 || length >= MAX_PATH) {
        return {};
    }
    return {QDir::fromNativeSeparators(QString::fromWCharArray(folder, int(length)))};
#else
    return {"/usr/local/lib",
            "/usr/lib64",
            "/usr/lib/x86_64-linux-gnu",
            "/usr/lib/aarch64-linux-gnu",
            "/usr/lib",
            "/lib64",
            "/lib"};
#endif
}

// A bare file name: no folder part that could lead elsewhere.
bool IsBareFileName(const QString& name) {
    return !name.isEmpty() && !name.contains('/') && !name.contains('\\') && name != "." &&
           name != "..";
}

QString FindLibrary(const QString& name, const QStringList& folders) {
    // A name with a folder part is refused, so only the folders passed in can supply the library.
    if (!IsBareFileName(name)) {
        return {};
    }
    for (const QString& folder : folders) {
        const QFileInfo candidate(QDir(folder), name);
        // Relative folders are skipped, so a candidate is never resolved against the current
        // folder. The first folder in list order that holds the file wins.
        if (QDir::isAbsolutePath(folder) && candidate.isFile()) {
            return candidate.absoluteFilePath();
        }
    }
    return {};
}

template <typename Function>
void Resolve(QLibrary& library, const char* name, Function& entry) {
    // resolve yields null for a missing symbol, and LoadTMEX checks every entry for that.
    entry = reinterpret_cast<Function>(library.resolve(name));
}

}  // namespace

QString DefaultTmexLibraryName() {
#if defined(_WIN32)
    return "IBFS32.dll";
#else
    return "libzorvel-onewire.so";
#endif
}

QStringList TmexSearchFolders() {
    QStringList folders;
    if (QCoreApplication::instance() != nullptr) {
        const QString programFolder = QCoreApplication::applicationDirPath();
        folders << programFolder;
#if defined(ZORVEL_READER_FOLDER)
        folders << QDir::cleanPath(programFolder + "/" + ZORVEL_READER_FOLDER);
#endif
    }
    return folders + SystemLibraryFolders();
}

bool LoadTMEX(std::uint16_t port, const QString& libraryName, const QStringList& folders) {
    UnloadTMEX();
    Loaded& reader = Reader();
    // The port and type are stored before the search, so they stay set even when loading fails.
    reader.state.port = port;
    reader.state.portType = kPortType;
    const QString path = FindLibrary(libraryName, folders);
    if (path.isEmpty()) {
        return false;
    }
    auto library = std::make_unique<QLibrary>(path);
    if (!library->load()) {
        return false;
    }
    TmexEntryPoints& entry = reader.state.entry;
    Resolve(*library, "TMExtendedStartSession", entry.TMExtendedStartSession);
    Resolve(*library, "TMEndSession", entry.TMEndSession);
    Resolve(*library, "TMNext", entry.TMNext);
    Resolve(*library, "TMRom", entry.TMRom);
    Resolve(*library, "TMSetup", entry.TMSetup);
    if (!entry.TMExtendedStartSession || !entry.TMEndSession || !entry.TMNext || !entry.TMRom ||
        !entry.TMSetup) {
        // All entry points are reset together so that no part of a partly resolved library stays
        // callable. The loaded flag stays false.
        entry = {};
        library->unload();
        return false;
    }
    reader.library = std::move(library);
    reader.state.loaded = true;
    return true;
}

void LoadTMEXWhenUsed(std::uint16_t port, const QString& libraryName, const QStringList& folders) {
    UnloadTMEX();
    Loaded& reader = Reader();
    reader.state.port = port;
    reader.state.portType = kPortType;
    reader.pending = PendingLoad{libraryName, folders};
}

void UnloadTMEX() {
    Loaded& reader = Reader();
    reader.pending.reset();
    reader.state.entry = {};
    reader.state.loaded = false;
    reader.state.setupDone = false;
    if (reader.library) {
        reader.library->unload();
        reader.library.reset();
    }
}

void SetTmexSetupDone() {
    Reader().state.setupDone = true;
}

const TmexState& Tmex() {
    Loaded& reader = Reader();
    if (reader.pending) {
        // The load is moved out first, because LoadTMEX's UnloadTMEX resets pending. A failed
        // put-off load is thus tried only once, not on every Tmex() call.
        const PendingLoad load = std::move(*reader.pending);
        LoadTMEX(reader.state.port, load.libraryName, load.folders);
    }
    return reader.state;
}

}  // namespace zorvel::platform
