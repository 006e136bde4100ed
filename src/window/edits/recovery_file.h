#pragma once

#include "window/shell_kit.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QLockFile;

// The configuration on the pages kept in the user's data folder while it has unsaved changes, so
// that a run that ends without a word (a crash, a killed session) loses nothing: the next run
// offers it back. Each run keeps its own file beside a lock file that says the run is alive.
namespace zorvel::window {

struct RecoveryRecord {
    QDateTime time;
    QString path;    // the file last opened or saved; empty for the defaults
    int origin = 0;  // ConfigOrigin of that configuration
    int model = 0;
    QByteArray saved;  // the configuration text as last opened or saved
    QByteArray text;   // the configuration text on the pages
};

QByteArray EncodeRecovery(const RecoveryRecord& record);
// Nothing for bytes that are not a whole record.
std::optional<RecoveryRecord> DecodeRecovery(const QByteArray& bytes);

// The folder of the recovery files in the user's data folder.
QString DefaultRecoveryFolder();

// This run's recovery file.
class RecoverySession {
  public:
    // An empty folder keeps no file.
    explicit RecoverySession(QString folder);
    ~RecoverySession();
    RecoverySession(const RecoverySession&) = delete;
    RecoverySession& operator=(const RecoverySession&) = delete;

    // Replaces the file at once (never a half-written file); false when it cannot be written.
    bool Write(const RecoveryRecord& record);
    // The file and the lock go: nothing is left to recover.
    void Discard();
    bool HasFile() const;

  private:
    QString folder_;
    QString base_;  // the file's path without its suffix
    std::unique_ptr<QLockFile> lock_;
};

// A recovery file of a run that ended without removing it, held locked so that no other run
// offers it at the same time.
class LeftRecovery {
  public:
    LeftRecovery(QString base, std::unique_ptr<QLockFile> lock, RecoveryRecord record);
    ~LeftRecovery();
    LeftRecovery(LeftRecovery&&) noexcept;
    LeftRecovery& operator=(LeftRecovery&&) noexcept;

    const RecoveryRecord& Record() const { return record_; }
    // The file and its lock go.
    void Discard();

  private:
    QString base_;
    std::unique_ptr<QLockFile> lock_;
    RecoveryRecord record_;
};

// The recovery files of runs that are no longer alive, newest first. Files that hold no record
// are removed.
std::vector<LeftRecovery> FindLeftRecoveries(const QString& folder);

}  // namespace zorvel::window
