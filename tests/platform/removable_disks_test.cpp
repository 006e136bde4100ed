/*
 * Tests the helpers that decide whether storage is removable. BlockDeviceRemovable reads a sysfs
 * tree rooted at a given folder, and UnderRemovableMediaFolder judges a mount path.
 * ScopedRemovableDisks replaces the list that RemovableDisks returns for as long as the guard
 * lives, and guards can be nested. FakeSysfs builds the tree in a temporary folder with real
 * symbolic links, so the lookup follows them as it would in the kernel's tree.
 */
#include "platform/removable_disks.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace zorvel::platform {
namespace {

// A sysfs tree as the kernel lays it out: /class/block/<name> links to the device's folder, a
// partition's folder lies inside its disk's folder, and only disks carry "removable".
class FakeSysfs {
  public:
    void AddDisk(const QString& disk, bool removable, const QStringList& partitions) {
        const QString folder = root_.filePath("devices/pci0/block/" + disk);
        QDir().mkpath(folder);
        Write(folder + "/removable", removable ? "1\n" : "0\n");
        Link(disk, folder);
        for (const QString& partition : partitions) {
            // A partition's folder sits inside its disk's folder and gets no removable file, so a
            // lookup for a partition has to reach its disk to answer.
            QDir().mkpath(folder + "/" + partition);
            Link(partition, folder + "/" + partition);
        }
    }
    QString Root() const { return root_.path(); }

  private:
    static void Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void Link(const QString& name, const QString& target) {
        QDir().mkpath(root_.filePath("class/block"));
        // The assertion fails the test if the link cannot be made, for example when the name
        // already exists.
        ASSERT_TRUE(QFile::link(target, root_.filePath("class/block/" + name)));
    }

    QTemporaryDir root_;
};

TEST(RemovableDisks, BlockDevicesReportRemovableThroughTheirDisk) {
    FakeSysfs sysfs;
    sysfs.AddDisk("sda", false, {"sda1", "sda2"});
    sysfs.AddDisk("sdb", true, {"sdb1"});
    sysfs.AddDisk("mmcblk0", true, {"mmcblk0p1"});
    struct Case {
        const char* device;
        bool removable;
    };
    // sdb1 and mmcblk0p1 take their answer from their disks. sdc1 has no link, and tmpfs and the
    // empty string are not device paths, so all three report false.
    for (const Case& c : {Case{"/dev/sda1", false}, Case{"/dev/sda", false}, Case{"/dev/sdb", true},
                          Case{"/dev/sdb1", true}, Case{"/dev/mmcblk0p1", true},
                          Case{"/dev/sdc1", false}, Case{"tmpfs", false}, Case{"", false}}) {
        EXPECT_EQ(BlockDeviceRemovable(sysfs.Root(), c.device), c.removable) << c.device;
    }
}

TEST(RemovableDisks, UsualRemovableMediaFolders) {
    EXPECT_TRUE(UnderRemovableMediaFolder("/media/user/USBSTICK"));
    EXPECT_TRUE(UnderRemovableMediaFolder("/run/media/user/DEVICE"));
    // A bare /media/ with nothing below it does not count, and neither does a media folder deeper
    // inside a home path.
    EXPECT_FALSE(UnderRemovableMediaFolder("/media/"));
    EXPECT_FALSE(UnderRemovableMediaFolder("/home/user/media/x"));
    EXPECT_FALSE(UnderRemovableMediaFolder("/"));
}

TEST(RemovableDisks, AnInjectedListReplacesTheSystemsForTheGuardsLifetime) {
    const QList<RemovableDisk> system = RemovableDisks();
    {
        const ScopedRemovableDisks injected(QList<RemovableDisk>{{"DEV", "/tmp/dev/"}});
        ASSERT_EQ(RemovableDisks().size(), 1);
        EXPECT_EQ(RemovableDisks()[0].label, "DEV");
        EXPECT_EQ(RemovableDisks()[0].root, "/tmp/dev/");
        {
            // The inner empty list hides the outer one. When each guard ends, the list in force
            // before it comes back.
            const ScopedRemovableDisks none(QList<RemovableDisk>{});
            EXPECT_TRUE(RemovableDisks().isEmpty());
        }
        EXPECT_EQ(RemovableDisks().size(), 1);
    }
    // After both guards end, the list matches the system's list in size again.
    EXPECT_EQ(RemovableDisks().size(), system.size());
}

}  // namespace
}  // namespace zorvel::platform
