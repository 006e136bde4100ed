#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// The 1-Wire (iButton) reader library, loaded at run time. It is outside input that runs code,
// so it is loaded only by an absolute path from the program's own folder or the system's
// library folders, never from the current folder.
namespace zorvel::platform {

#if defined(_WIN32)
#define ZORVEL_TMEX_CALL __stdcall
#else
#define ZORVEL_TMEX_CALL
#endif

// The entry points the program uses, as the library exports them.
struct TmexEntryPoints {
    std::int32_t(ZORVEL_TMEX_CALL* TMExtendedStartSession)(std::int16_t port, std::int16_t type,
                                                           void* extended) = nullptr;
    std::int16_t(ZORVEL_TMEX_CALL* TMEndSession)(std::int32_t session) = nullptr;
    std::int16_t(ZORVEL_TMEX_CALL* TMNext)(std::int32_t session, void* state) = nullptr;
    std::int16_t(ZORVEL_TMEX_CALL* TMRom)(std::int32_t session, void* state,
                                          std::int16_t* rom) = nullptr;
    std::int16_t(ZORVEL_TMEX_CALL* TMSetup)(std::int32_t session) = nullptr;
};

// What the reader works with: the port, the loaded library and its entry points.
struct TmexState {
    std::uint16_t port = 0;
    std::uint16_t portType = 0;
    bool loaded = false;     // the library is loaded with all five entry points
    bool setupDone = false;  // the 1-Wire port answered the set-up call
    TmexEntryPoints entry;
};

// The library's file name where the settings name none: "IBFS32.dll" on Windows; elsewhere the
// program's own reader over the owfs 1-Wire library, built beside the program and installed in its
// private library folder.
QString DefaultTmexLibraryName();

// Where the library is looked for, in order: the program's own folder, the private library folder
// an installed program keeps its reader in (Linux), then the system's library folders. Never the
// current folder.
QStringList TmexSearchFolders();

// Stores the port with port type 5, loads the library named libraryName (a bare file name) from
// the first of folders that holds it and looks up the five entry points. A library that is
// already loaded is unloaded first. A library that lacks one of the five counts as not loaded and
// is freed again. Returns whether the library was loaded; a failure changes nothing else and is
// not reported.
bool LoadTMEX(std::uint16_t port, const QString& libraryName,
              const QStringList& folders = TmexSearchFolders());

// LoadTMEX put off until the reader is first asked for (Tmex()): start-up does not wait for the
// library and the libraries it pulls in. The port is stored at once.
void LoadTMEXWhenUsed(std::uint16_t port, const QString& libraryName,
                      const QStringList& folders = TmexSearchFolders());

// Clears the entry points, frees the library (or forgets the one put off) and forgets the set-up.
void UnloadTMEX();

// Records that the port answered the set-up call of a session.
void SetTmexSetupDone();

// The process-wide reader state.
const TmexState& Tmex();

}  // namespace zorvel::platform
