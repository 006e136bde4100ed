/*
 * Tests the loader that finds the reader library by bare file name in a list of folders, resolves
 * its five entry points into the shared state that Tmex() returns, and clears that state on
 * unload. Each fixture test copies the fake library into a fresh temporary folder. LoadTMEX loads
 * at once, LoadTMEXWhenUsed waits for the first Tmex() call, and UnloadTMEX resets the entry
 * points. The library answers the port plus 100 from TMExtendedStartSession, so the number
 * returned shows that a call reached a loaded copy.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/ibutton_library.h"

namespace zorvel::platform {
namespace {

// Bare file name to search for in the given folders. The copy in SetUp takes this name, so the
// source file's own name and location do not matter.
const QString kName = "libibfs32-test.so";

// A folder holding a copy of the stand-in library under kName; unloads the reader afterwards.
class ReaderLibrary : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        // Copying gives each test its own file, so renaming it later cannot affect other tests.
        ASSERT_TRUE(QFile::copy(FAKE_TMEX_PATH, Folder().filePath(kName)));
    }
    void TearDown() override {
        // The reader state is global, so unloading here stops one test's library from carrying
        // into the next. The start folder is restored because one test changes the current folder.
        UnloadTMEX();
        QDir::setCurrent(startFolder_);
    }
    QDir Folder() const { return QDir(folder_.path()); }

  private:
    QTemporaryDir folder_;
    // This is captured when the fixture is built, before any test calls QDir::setCurrent.
    QString startFolder_ = QDir::currentPath();
};

TEST_F(ReaderLibrary, LoadsFromAListedFolderAndResolvesTheEntryPoints) {
    // The first folder does not exist, so it is skipped and the search goes on to the second.
    ASSERT_TRUE(LoadTMEX(7, kName, {"/nonexistent", Folder().path()}));
    const TmexState& reader = Tmex();
    EXPECT_TRUE(reader.loaded);
    EXPECT_EQ(reader.port, 7);
    // The state holds a port type of 5, even though the call passes none.
    EXPECT_EQ(reader.portType, 5);
    ASSERT_NE(reader.entry.TMExtendedStartSession, nullptr);
    // The call returns 7 + 100 = 107, which shows it reached the copied library.
    EXPECT_EQ(reader.entry.TMExtendedStartSession(7, 5, nullptr), 107);
    EXPECT_NE(reader.entry.TMEndSession, nullptr);
    EXPECT_NE(reader.entry.TMNext, nullptr);
    EXPECT_NE(reader.entry.TMRom, nullptr);
    EXPECT_NE(reader.entry.TMSetup, nullptr);

    UnloadTMEX();
    EXPECT_FALSE(Tmex().loaded);
    EXPECT_EQ(Tmex().entry.TMExtendedStartSession, nullptr);
    EXPECT_EQ(Tmex().entry.TMSetup, nullptr);
}

TEST_F(ReaderLibrary, LoadingAgainReplacesTheLibrary) {
    ASSERT_TRUE(LoadTMEX(1, kName, {Folder().path()}));
    ASSERT_TRUE(LoadTMEX(2, kName, {Folder().path()}));
    // After a second load over the first, the resolved pointer still calls into a loaded copy: 2 +
    // 100 = 102.
    EXPECT_EQ(Tmex().entry.TMExtendedStartSession(2, 5, nullptr), 102);
}

TEST_F(ReaderLibrary, ALibraryLackingAnEntryPointCountsAsNotLoaded) {
    ASSERT_TRUE(QFile::copy(FAKE_TMEX_PARTIAL_PATH, Folder().filePath("libpartial.so")));
    ASSERT_TRUE(LoadTMEX(4, kName, {Folder().path()}));
    // The partial library has no TMSetup, so this load fails and also discards the full library
    // loaded just before, rather than keeping it.
    EXPECT_FALSE(LoadTMEX(4, "libpartial.so", {Folder().path()}));
    EXPECT_FALSE(Tmex().loaded);
    EXPECT_EQ(Tmex().entry.TMExtendedStartSession, nullptr);
    EXPECT_EQ(Tmex().entry.TMNext, nullptr);
}

TEST_F(ReaderLibrary, AMissingLibraryIsSilent) {
    // A missing file yields false without an error, and the port is still recorded.
    EXPECT_FALSE(LoadTMEX(3, "libnothing-here.so", {Folder().path()}));
    EXPECT_FALSE(Tmex().loaded);
    EXPECT_EQ(Tmex().entry.TMNext, nullptr);
    EXPECT_EQ(Tmex().port, 3);
}

// A load put off happens when the reader is first asked for: a library removed before then is not
// loaded, one still there is, and an unload before then forgets it.
TEST_F(ReaderLibrary, ALoadPutOffHappensWhenTheReaderIsFirstAskedFor) {
    // The rename hides the file before the first Tmex() call, so the deferred load finds nothing.
    // Renaming it back does not retry the load, so the second Tmex() still reports not loaded.
    LoadTMEXWhenUsed(6, kName, {Folder().path()});
    ASSERT_TRUE(Folder().rename(kName, "moved.so"));
    EXPECT_FALSE(Tmex().loaded);
    EXPECT_EQ(Tmex().port, 6);
    ASSERT_TRUE(Folder().rename("moved.so", kName));
    EXPECT_FALSE(Tmex().loaded);

    // This time the file is present at the first Tmex() call, so the deferred load succeeds with
    // port 8: 8 + 100 = 108.
    LoadTMEXWhenUsed(8, kName, {Folder().path()});
    const TmexState& reader = Tmex();
    ASSERT_TRUE(reader.loaded);
    EXPECT_EQ(reader.entry.TMExtendedStartSession(8, 5, nullptr), 108);

    // An unload before any Tmex() call cancels the pending load, so the next Tmex() loads nothing.
    LoadTMEXWhenUsed(9, kName, {Folder().path()});
    UnloadTMEX();
    EXPECT_FALSE(Tmex().loaded);
    EXPECT_EQ(Tmex().entry.TMNext, nullptr);
}

TEST_F(ReaderLibrary, NeverLoadsFromTheCurrentFolderOrByAPath) {
    // The current folder now holds the library, yet each call must fail. An empty folder list and
    // the relative folder "." are refused, and so is a name carrying a relative or absolute path.
    QDir::setCurrent(Folder().path());
    EXPECT_FALSE(LoadTMEX(0, kName, {}));
    EXPECT_FALSE(LoadTMEX(0, kName, {"."}));
    EXPECT_FALSE(LoadTMEX(0, "./" + kName, {Folder().path()}));
    EXPECT_FALSE(LoadTMEX(0, Folder().filePath(kName), {Folder().path()}));
    EXPECT_FALSE(LoadTMEX(0, "../" + Folder().dirName() + "/" + kName, {Folder().path()}));
    EXPECT_FALSE(Tmex().loaded);
}

TEST(ReaderLibraryFolders, TheProgramFolderAndItsReaderFolderComeFirstAndEveryFolderIsAbsolute) {
    int argc = 1;
    char name[] = "ibutton_library_test";
    char* argv[] = {name, nullptr};
    // TmexSearchFolders takes the program folder from QCoreApplication, so an application object
    // must exist while it runs.
    QCoreApplication app(argc, argv);
    const QStringList folders = TmexSearchFolders();
    ASSERT_FALSE(folders.isEmpty());
    EXPECT_EQ(folders.front(), QCoreApplication::applicationDirPath());
#if !defined(_WIN32)
    ASSERT_GE(folders.size(), 2);
    // Outside Windows, the second folder is a zorvel-configurator folder distinct from the program
    // folder.
    EXPECT_TRUE(folders[1].endsWith("/zorvel-configurator")) << folders[1].toStdString();
    EXPECT_NE(folders[1], QCoreApplication::applicationDirPath());
#endif
    for (const QString& folder : folders) {
        EXPECT_TRUE(QDir::isAbsolutePath(folder)) << folder.toStdString();
    }
}

}  // namespace
}  // namespace zorvel::platform
