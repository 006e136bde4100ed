/*
 * Keeps an on-disk recovery copy of the configuration for each run and finds the copies left by
 * runs that ended. A RecoverySession names its files after the process id and its creation time,
 * takes a lock beside the data file on the first write and holds it, so a search by another run
 * skips it. FindLeftRecoveries claims each unlocked copy by taking its lock, holds it in a
 * LeftRecovery until discarded or destroyed, and deletes copies it cannot decode. EncodeRecovery
 * and DecodeRecovery fix the byte layout both sides use.
 */
#include "window/edits/recovery_file.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <algorithm>

#include "window/save_config.h"

namespace zorvel::window {
namespace {

constexpr quint32 kMagic = 0x5a525631;  // "ZRV1"
const QString kDataSuffix = ".recovery";
const QString kLockSuffix = ".lock";

// The files hold the configuration's secrets as a save would: the folder is the user's alone.
bool MakePrivateFolder(const QString& folder) {
    if (!QDir().mkpath(folder)) {
        return false;
    }
    // Only the owner may read, write or enter the folder.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

// A lock held by a run for as long as it runs: never stale by age, only when its run is gone.
std::unique_ptr<QLockFile> TryLock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    // tryLock(0) does not wait: a lock held by another run fails at once.
    return lock->tryLock(0) ? std::move(lock) : nullptr;
}

void RemoveFiles(const QString& base, std::unique_ptr<QLockFile>& lock) {
    // The data file goes first; the lock file goes by unlocking, and only when this side holds the
    // lock.
    QFile::remove(base + kDataSuffix);
    if (lock) {
        lock->unlock();
        lock.reset();
    }
}

}  // namespace

QByteArray EncodeRecovery(const RecoveryRecord& record) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // A fixed stream version keeps the layout the same whatever Qt version writes or reads it; the
    // fields go in the order DecodeRecovery reads them.
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << record.time << record.path << qint32(record.origin) << qint32(record.model)
        << record.saved << record.text;
    return bytes;
}

std::optional<RecoveryRecord> DecodeRecovery(const QByteArray& bytes) {
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    qint32 origin = 0;
    qint32 model = 0;
    RecoveryRecord record;
    in >> magic;
    if (magic != kMagic) {
        return std::nullopt;
    }
    in >> record.time >> record.path >> origin >> model >> record.saved >> record.text;
    // A short file fails the stream status and extra trailing bytes fail atEnd, so either yields
    // nothing rather than a partial record.
    if (in.status() != QDataStream::Ok || !in.atEnd()) {
        return std::nullopt;
    }
    record.origin = origin;
    record.model = model;
    return record;
}

QString DefaultRecoveryFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/recovery";
}

RecoverySession::RecoverySession(QString folder) : folder_(std::move(folder)) {
    if (!folder_.isEmpty()) {
        // The pid and milliseconds keep the files of different runs apart; an empty folder leaves
        // base_ empty, so Write fails, Discard does nothing and HasFile reports no file.
        base_ = QDir(folder_).filePath(QString("session-%1-%2")
                                           .arg(QCoreApplication::applicationPid())
                                           .arg(QDateTime::currentMSecsSinceEpoch()));
    }
}

RecoverySession::~RecoverySession() = default;

bool RecoverySession::Write(const RecoveryRecord& record) {
    if (base_.isEmpty()) {
        return false;
    }
    if (!lock_) {
        // The folder and lock are made on the first write only and the lock is then held until
        // Discard or destruction; if either fails, nothing is written and the next write tries
        // again.
        if (!MakePrivateFolder(folder_) || !(lock_ = TryLock(base_ + kLockSuffix))) {
            return false;
        }
    }
    return WriteFileSafely(base_ + kDataSuffix, EncodeRecovery(record), false) == FileFault::None;
}

void RecoverySession::Discard() {
    if (!base_.isEmpty()) {
        RemoveFiles(base_, lock_);
    }
}

bool RecoverySession::HasFile() const {
    return !base_.isEmpty() && QFileInfo::exists(base_ + kDataSuffix);
}

LeftRecovery::LeftRecovery(QString base, std::unique_ptr<QLockFile> lock, RecoveryRecord record)
    : base_(std::move(base)), lock_(std::move(lock)), record_(std::move(record)) {}
LeftRecovery::~LeftRecovery() = default;
LeftRecovery::LeftRecovery(LeftRecovery&&) noexcept = default;
LeftRecovery& LeftRecovery::operator=(LeftRecovery&&) noexcept = default;

void LeftRecovery::Discard() {
    RemoveFiles(base_, lock_);
}

std::vector<LeftRecovery> FindLeftRecoveries(const QString& folder) {
    std::vector<LeftRecovery> left;
    if (folder.isEmpty()) {
        return left;
    }
    const QDir dir(folder);
    for (const QFileInfo& file : dir.entryInfoList({"*" + kDataSuffix}, QDir::Files)) {
        // completeBaseName drops only the last suffix, so base is the session name shared by the
        // data and lock files.
        const QString base = dir.filePath(file.completeBaseName());
        std::unique_ptr<QLockFile> lock = TryLock(base + kLockSuffix);
        if (!lock) {
            continue;  // its run is alive
        }
        QFile data(file.filePath());
        std::optional<RecoveryRecord> record;
        if (data.open(QIODevice::ReadOnly)) {
            record = DecodeRecovery(data.readAll());
        }
        if (!record) {
            // A copy that cannot be read or decoded is deleted along with its lock rather than
            // offered.
            RemoveFiles(base, lock);
            continue;
        }
        // The lock moves into the LeftRecovery, so this run holds the copy until it is discarded
        // or the object is destroyed.
        left.emplace_back(base, std::move(lock), std::move(*record));
    }
    // Newest first by the recorded time.
    std::ranges::sort(left, [](const LeftRecovery& a, const LeftRecovery& b) {
        return a.Record().time > b.Record().time;
    });
    return left;
}

}  // namespace zorvel::window
