/*
 * Tests IButtonReader polling over the loaded reader library: which keys come back as typed serial
 * numbers, which are only remembered in Seen(), and when a remembered key is forgotten. The
 * FakeReader fixture loads the test library through LoadTMEX. It also opens the same file with
 * QLibrary to reach its control functions, so it can place a key of a given family on the bus
 * between polls. The OwfsReader tests instead load the program's onewire library and check the
 * key's last ROM byte against its CRC.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <cstdio>

#include "platform/ibutton_library.h"
#include "platform/ibutton_reader.h"

namespace zorvel::platform {
namespace {

const QString kName = "libibutton-reader-test.so";
// Family codes appear as ROM byte 0. Only kDs1990a keys are typed, while other families are just
// remembered.
constexpr int kDs1990a = 0x01;
constexpr int kThermometer = 0x10;

// The stand-in library loaded as the reader, with its hand on the bus.
class FakeReader : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        const QString path = QDir(folder_.path()).filePath(kName);
        ASSERT_TRUE(QFile::copy(FAKE_TMEX_PATH, path));
        ASSERT_TRUE(LoadTMEX(2, kName, {folder_.path()}));
        control_.setFileName(path);
        // Opening the same path again through QLibrary reaches the copy whose entry points the
        // reader calls, so placeKey_ and openSessions_ act on the state the reader sees.
        ASSERT_TRUE(control_.load());
        placeKey_ = reinterpret_cast<void (*)(int)>(control_.resolve("FakeTmexPlaceKey"));
        openSessions_ = reinterpret_cast<int (*)()>(control_.resolve("FakeTmexOpenSessions"));
        ASSERT_NE(placeKey_, nullptr);
        ASSERT_NE(openSessions_, nullptr);
        // Each test starts with no key on the bus.
        placeKey_(0);
    }
    void TearDown() override {
        UnloadTMEX();
        control_.unload();
    }

    void EmptyPolls(int count) {
        for (int i = 0; i < count; ++i) {
            // Each poll must type nothing. The count matters because a key is forgotten only after
            // a number of consecutive empty polls.
            EXPECT_FALSE(reader_.Poll());
        }
    }

    QTemporaryDir folder_;
    QLibrary control_;
    void (*placeKey_)(int) = nullptr;
    int (*openSessions_)() = nullptr;
    IButtonReader reader_;
};

TEST_F(FakeReader, AKeyLeftOnTheReaderIsTypedOnceAndEverySessionIsEnded) {
    placeKey_(kDs1990a);
    const auto typed = reader_.Poll();
    ASSERT_TRUE(typed);
    // ROM bytes 01 11 12 13 14 15 16 A5: the serial number is bytes 7 down to 2.
    EXPECT_EQ(*typed, "161514131211");
    // Seen keeps the ROM as text from byte 7 down to byte 0: A5, then the six serial bytes, then
    // family 01.
    ASSERT_EQ(reader_.Seen().size(), 1u);
    EXPECT_EQ(reader_.Seen()[0].rom,
              "A5161514131211"
              "01");
    for (int i = 0; i < 50; ++i) {
        EXPECT_FALSE(reader_.Poll());
    }
    // Fifty more polls with the key still present type nothing. A session count back at 0 shows
    // that every session the polls started was also ended.
    EXPECT_EQ(openSessions_(), 0);
}

TEST_F(FakeReader, AKeyIsTypedAgainOnlyAfter31EmptyPolls) {
    placeKey_(kDs1990a);
    ASSERT_TRUE(reader_.Poll());
    placeKey_(0);
    EmptyPolls(30);
    placeKey_(kDs1990a);
    // After 30 empty polls the key is still remembered, so placing it again types nothing.
    EXPECT_FALSE(reader_.Poll());
    placeKey_(0);
    // The 31st empty poll forgets the key, so Seen is empty and the next placement is typed again.
    EmptyPolls(31);
    EXPECT_TRUE(reader_.Seen().empty());
    placeKey_(kDs1990a);
    EXPECT_TRUE(reader_.Poll());
}

TEST_F(FakeReader, KeysOfOtherFamiliesAreRememberedButNeverTyped) {
    placeKey_(kThermometer);
    // A family 0x10 key is stored with its ROM bytes, but Poll returns nothing for it.
    EXPECT_FALSE(reader_.Poll());
    ASSERT_EQ(reader_.Seen().size(), 1u);
    EXPECT_EQ(reader_.Seen()[0].bytes[0], kThermometer);
}

TEST_F(FakeReader, KeysThatRunOutTogetherAreAllForgottenInOnePass) {
    placeKey_(kThermometer);
    EXPECT_FALSE(reader_.Poll());
    placeKey_(kDs1990a);
    EXPECT_TRUE(reader_.Poll());
    placeKey_(0);
    EmptyPolls(30);
    EXPECT_EQ(reader_.Seen().size(), 2u);
    // Both keys left the bus on the same poll, so both remain after 30 empty polls, and the 31st
    // removes both at once.
    EmptyPolls(1);
    EXPECT_TRUE(reader_.Seen().empty());
}

TEST_F(FakeReader, ClearingTheSeenKeysTypesAKeyStillOnTheReaderAgain) {
    placeKey_(kDs1990a);
    ASSERT_TRUE(reader_.Poll());
    reader_.ClearSeen();
    // ClearSeen drops the memory while the key stays on the bus, so the very next poll types it
    // again.
    EXPECT_TRUE(reader_.Poll());
}

TEST(IButtonReaderWithoutLibrary, PollsFindNothing) {
    UnloadTMEX();
    IButtonReader reader;
    // With no library loaded, Poll finds nothing and records no key.
    EXPECT_FALSE(reader.Poll());
    EXPECT_TRUE(reader.Seen().empty());
}

// The Dallas/Maxim CRC-8 of a 1-Wire ROM code.
std::uint8_t RomCrc(const std::array<std::uint8_t, 8>& rom) {
    // Bytes 0 to 6 are fed in least significant bit first. 0x8C is the bit-reversed form of the
    // polynomial x^8+x^5+x^4+1, and the result is compared with ROM byte 7.
    std::uint8_t crc = 0;
    for (int i = 0; i < 7; ++i) {
        std::uint8_t byte = rom[i];
        for (int bit = 0; bit < 8; ++bit) {
            const bool mix = ((crc ^ byte) & 1) != 0;
            crc >>= 1;
            if (mix) {
                crc ^= 0x8C;
            }
            byte >>= 1;
        }
    }
    return crc;
}

// The program's own reader library over owfs, on its simulated adapter.
class OwfsReader : public ::testing::Test {
  protected:
    void TearDown() override { UnloadTMEX(); }

    IButtonReader reader_;
};

TEST_F(OwfsReader, TheSimulatedAdapterPresentsOneDs1990aKeyTypedOnce) {
    ASSERT_TRUE(LoadTMEX(999, "libzorvel-onewire.so", {ONEWIRE_TMEX_FOLDER}));
    const auto typed = reader_.Poll();
    ASSERT_TRUE(typed);
    ASSERT_EQ(reader_.Seen().size(), 1u);
    const SeenKey& key = reader_.Seen()[0];
    EXPECT_EQ(key.bytes[0], kDs1990a);
    EXPECT_EQ(key.bytes[7], RomCrc(key.bytes));
    std::string serial;
    // The typed serial is bytes 6 down to 1, each written as two upper-case hex digits, the same
    // order the FakeReader test shows.
    for (int i = 6; i >= 1; --i) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", key.bytes[i]);
        serial += digits;
    }
    EXPECT_EQ(*typed, serial);
    // Five more polls with the key present type nothing and keep a single remembered entry.
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(reader_.Poll());
    }
    EXPECT_EQ(reader_.Seen().size(), 1u);
}

TEST_F(OwfsReader, APortThatNamesNoAdapterStartsNoSession) {
    ASSERT_TRUE(LoadTMEX(500, "libzorvel-onewire.so", {ONEWIRE_TMEX_FOLDER}));
    EXPECT_FALSE(reader_.Poll());
    EXPECT_TRUE(reader_.Seen().empty());
    // No session was started, so the set-up call was never made and setupDone stays false.
    EXPECT_FALSE(Tmex().setupDone);
}

}  // namespace
}  // namespace zorvel::platform
