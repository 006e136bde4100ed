/*
 * Checks the edit history and the recovery files apart from any window. EditHistory is driven by
 * Reset, Record, Undo, Redo and MarkSaved, and the tests read back the texts and labels these
 * leave, including at the bottom of the history and past its step limit. The recovery tests encode
 * a RecoveryRecord, decode it again and feed the decoder damaged bytes. They then put a live
 * RecoverySession and loose files in one folder to show which files FindLeftRecoveries offers,
 * removes or holds.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include "window/edits/edit_history.h"
#include "window/edits/recovery_file.h"

namespace zorvel::window {
namespace {

TEST(EditHistory, UndoRedoAndANewEditThatDropsWhatLayAhead) {
    EditHistory history;
    history.Reset("opened");
    EXPECT_FALSE(history.Modified());
    // Recording the text that is already current is refused and adds no step, so CanUndo stays
    // false.
    EXPECT_FALSE(history.Record("opened", "nothing"));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_TRUE(history.Record("a", "A"));
    EXPECT_TRUE(history.Record("ab", "B"));
    EXPECT_TRUE(history.Modified());
    EXPECT_EQ(history.UndoLabel(), "B");

    EXPECT_EQ(history.Undo(), "a");
    EXPECT_EQ(history.UndoLabel(), "A");
    EXPECT_EQ(history.RedoLabel(), "B");
    // Undoing back to the opened text clears Modified, since the saved mark still stands at that
    // text.
    EXPECT_EQ(history.Undo(), "opened");
    EXPECT_FALSE(history.Modified());
    EXPECT_FALSE(history.CanUndo());
    // At the bottom of the history Undo gives the current text again rather than failing.
    EXPECT_EQ(history.Undo(), "opened");
    EXPECT_EQ(history.Redo(), "a");

    // A new edit after an undo drops the "ab" step that lay ahead, so the only redo left
    // afterwards is this edit's own.
    EXPECT_TRUE(history.Record("ac", "C"));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.RedoLabel(), "");
    EXPECT_EQ(history.Undo(), "a");
    EXPECT_EQ(history.RedoLabel(), "C");
}

TEST(EditHistory, ASaveMovesTheMarkAndKeepsTheSteps) {
    EditHistory history;
    history.Reset("opened");
    history.Record("a", "A");
    // MarkSaved moves the mark to "a" and drops no steps; undoing past the mark makes the history
    // modified again.
    history.MarkSaved();
    EXPECT_FALSE(history.Modified());
    EXPECT_TRUE(history.CanUndo());
    EXPECT_EQ(history.Undo(), "opened");
    EXPECT_TRUE(history.Modified());
    EXPECT_EQ(history.Saved(), "a");
    // Reset drops every step both ways, so neither undo nor redo is left.
    history.Reset("other");
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
}

TEST(EditHistory, TheOldestStepsGoBeyondTheLimit) {
    EditHistory history;
    history.Reset("0");
    // Five more edits than the limit, so the oldest five steps are dropped: undo stops after
    // kMaxSteps steps at the text "5".
    const std::size_t edits = EditHistory::kMaxSteps + 5;
    for (std::size_t i = 1; i <= edits; ++i) {
        history.Record(std::to_string(i), QString::number(i));
    }
    std::size_t undone = 0;
    while (history.CanUndo()) {
        history.Undo();
        ++undone;
    }
    EXPECT_EQ(undone, EditHistory::kMaxSteps);
    EXPECT_EQ(history.Current(), std::to_string(edits - EditHistory::kMaxSteps));
}

// The minute sets the time that orders records. The saved bytes carry CR LF, a NUL and a 0xFF
// byte, which the explicit length of 9 keeps, so the round trip is tested on more than plain text.
RecoveryRecord SomeRecord(int minute) {
    return {QDateTime(QDate(2026, 12, 14), QTime(3, minute)),
            "/media/disk/config.ini",
            1,
            16,
            QByteArray("saved\r\n\0\xff", 9),
            QByteArray("edited\r\n")};
}

TEST(RecoveryFile, ARecordReadsBackWholeAndABrokenOneNotAtAll) {
    const RecoveryRecord record = SomeRecord(5);
    const QByteArray bytes = EncodeRecovery(record);
    const auto back = DecodeRecovery(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->time, record.time);
    EXPECT_EQ(back->path, record.path);
    EXPECT_EQ(back->origin, 1);
    EXPECT_EQ(back->model, 16);
    EXPECT_EQ(back->saved, record.saved);
    EXPECT_EQ(back->text, record.text);
    // Empty, one byte short, one byte over, and four extra bytes in front: each is refused as a
    // whole rather than read in part.
    for (const QByteArray& broken :
         {QByteArray(), bytes.left(bytes.size() - 1), bytes + "x", QByteArray("ZRV0") + bytes}) {
        EXPECT_FALSE(DecodeRecovery(broken).has_value()) << broken.size();
    }
}

// A live run's file is not offered; a file with no live run is, newest first, and goes when it
// is discarded. A file that holds no record is removed.
TEST(RecoveryFile, OnlyTheFilesOfRunsThatAreGoneAreFound) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("recovery");
    RecoverySession live(folder);
    ASSERT_TRUE(live.Write(SomeRecord(1)));
    EXPECT_TRUE(live.HasFile());
    EXPECT_TRUE(FindLeftRecoveries(folder).empty());
    // The folder the session made is not readable by group or others.
    EXPECT_EQ(QFile(folder).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);

    // Loose files with no session behind them: two valid records of different times, and one that
    // holds no record.
    for (const auto& [name, bytes] : {std::pair{"older", EncodeRecovery(SomeRecord(2))},
                                      std::pair{"newer", EncodeRecovery(SomeRecord(9))},
                                      std::pair{"broken", QByteArray("x")}}) {
        QFile file(QDir(folder).filePath(QString(name) + ".recovery"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    {
        std::vector<LeftRecovery> left = FindLeftRecoveries(folder);
        ASSERT_EQ(left.size(), 2u);
        EXPECT_EQ(left[0].Record().time.time().minute(), 9);
        EXPECT_EQ(left[1].Record().time.time().minute(), 2);
        // Held while found: another run does not see them.
        EXPECT_TRUE(FindLeftRecoveries(folder).empty());
        // Discarding removes that file. The other is released when left goes out of scope and is
        // found again below.
        left[0].Discard();
    }
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath("broken.recovery")));
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath("newer.recovery")));
    ASSERT_EQ(FindLeftRecoveries(folder).size(), 1u);

    live.Discard();
    EXPECT_FALSE(live.HasFile());
    // Discard removes the live run's own file, which carries the session- prefix.
    EXPECT_EQ(QDir(folder).entryList({"session-*"}, QDir::Files), QStringList());
}

}  // namespace
}  // namespace zorvel::window
