/*
 * Exercises the typed accessors of T_ComDevice_Config. The generic reads and writes take a command
 * key, an instance index and a parameter number, and apply per-key write guards and
 * model-dependent bounds. The higher-level accessors for partition sets, loops, exit delays, radio
 * sensors, relays, keys, servers and expanders are built over the same instances. Every test holds
 * its configuration in a ModelConfig, which also makes that model current, because several readers
 * and index bases follow the current model. Setters return false on rejected input and on a write
 * that changes nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "model/com_device_config.h"
#include "model/commands.h"
#include "model/options/option_tables.h"
#include "text/cp1251.h"

namespace zorvel::model {
namespace {

// The model stores texts in CP1251, so Cyrillic expectations are converted before they are
// compared.
std::string Cp(std::string_view utf8) {
    return text::Utf8ToCp1251(utf8);
}

// A configuration of a model that is also the current model, as the program keeps it.
class ModelConfig {
  public:
    explicit ModelConfig(ModelNumber model) : current_(model), config_(model) {}
    // Gives the tests the configuration's own members through the wrapper.
    T_ComDevice_Config* operator->() { return &config_; }
    T_ComDevice_Config& operator*() { return config_; }

  private:
    // Declared before config_ so it is constructed first; the configuration is then built while
    // its model is already current.
    ScopedCurrentModel current_;
    T_ComDevice_Config config_;
};

// Builds a set with the listed members. Set({}) gives the empty set used to clear a set.
PartitionSet Set(std::initializer_list<int> members) {
    PartitionSet set;
    for (int m : members)
        set.set(m);
    return set;
}

// Model 10 has none of these keys. Reads give 0, an empty text, false or an empty set, and every
// write returns false.
TEST(GenericAccess, MissingKeysAreNeutralAndIgnoreWrites) {
    ModelConfig config(10);
    EXPECT_FALSE(config->HasParam(cmd::cm));
    EXPECT_EQ(config->ParamNum(cmd::cm, 0, 1), 0);
    EXPECT_FALSE(config->SetParamNum(cmd::cm, 0, 1, 1));
    EXPECT_EQ(config->ParamText(cmd::ph, 1, 1), "");
    EXPECT_FALSE(config->SetParamText(cmd::ph, 1, 1, "1"));
    EXPECT_FALSE(config->ParamFlag(cmd::sg, 0, 1));
    EXPECT_EQ(config->ParamSet(cmd::sz, 0, 1), PartitionSet());
    // Reads 0 when the model lacks the key; model 1, which has it, reads 1 (see the Sim test).
    EXPECT_EQ(config->MasterSim(), 0);
    EXPECT_FALSE(config->SetParamNum(cmd::fe, 0, 1, 1));  // a key without accessors
}

// On model 3, ph takes indices 1..2 and index i sits at position i - 1, so index 2 is at position
// 1. Index 0 and index 3 are refused. cm is a single instance with index 0, and os takes only
// index 1.
TEST(GenericAccess, IndexBoundsOfEachForm) {
    ModelConfig config(3);
    EXPECT_TRUE(config->SetParamText(cmd::ph, 2, 1, "+70000000002"));
    EXPECT_EQ(config->Instance(cmd::ph, 1).GetText(1), "+70000000002");
    EXPECT_FALSE(config->SetParamText(cmd::ph, 3, 1, "x"));
    EXPECT_FALSE(config->SetParamText(cmd::ph, 0, 1, "x"));
    // Parameter 3 is beyond cm's parameters and reads 0.
    EXPECT_EQ(config->ParamNum(cmd::cm, 0, 3), 0);
    EXPECT_FALSE(config->SetParamNum(cmd::cm, 0, 0, 1));  // the index is not a parameter
    EXPECT_TRUE(config->SetParamText(cmd::os, 1, 1, "k"));
    EXPECT_FALSE(config->SetParamText(cmd::os, 2, 1, "k"));
}

TEST(GenericAccess, WriteGuardsPerKey) {
    ModelConfig config(1);
    // On model 1, parameter 1 of cm takes 2 but not 3. Writing 2 again returns false because
    // nothing changes.
    EXPECT_FALSE(config->SetParamNum(cmd::cm, 0, 1, 3));
    EXPECT_TRUE(config->SetParamNum(cmd::cm, 0, 1, 2));
    EXPECT_FALSE(config->SetParamNum(cmd::cm, 0, 1, 2));
    EXPECT_TRUE(config->SetParamNum(cmd::cm, 0, 2, 500));  // parameter 2 is not guarded
    EXPECT_FALSE(config->SetParamNum(cmd::vc, 0, 1, 5));   // read only
    EXPECT_FALSE(config->SetParamNum(cmd::rc, 0, 1, 3));
    EXPECT_TRUE(config->SetParamNum(cmd::rc, 0, 1, 0));

    // br and tb store but never report a change.
    EXPECT_FALSE(config->SetParamFlag(cmd::br, 0, 1, true));
    // The read confirms that the flag was stored even though the setter returned false.
    EXPECT_TRUE(config->ParamFlag(cmd::br, 0, 1));
}

// The guards follow the model row. Model 12 limits mc to 0..1 while model 5 allows 0..2. mr index
// 2 takes 1 but not 2, and index 3 is refused.
TEST(GenericAccess, GuardsThatDependOnTheModelRow) {
    ModelConfig lan(12);
    EXPECT_FALSE(lan->SetParamNum(cmd::mc, 0, 1, 2));  // 0..1 here
    EXPECT_TRUE(lan->SetParamNum(cmd::mr, 2, 1, 1));
    EXPECT_FALSE(lan->SetParamNum(cmd::mr, 2, 1, 2));
    EXPECT_FALSE(lan->SetParamNum(cmd::mr, 3, 1, 1));
    EXPECT_TRUE(lan->SetParamNum(cmd::ie, 0, 1, 2));
    EXPECT_TRUE(lan->SetParamNum(cmd::ie, 0, 1, 3));
    EXPECT_EQ(lan->ParamNum(cmd::ie, 0, 1), 0);
    EXPECT_EQ(lan->ParamNum(cmd::yb, 0, 1), 1);  // no radio: reads 1

    ModelConfig radio(5);
    EXPECT_TRUE(radio->SetParamNum(cmd::mc, 0, 1, 2));  // 0..2 here
}

// Both flags hold 2. sg reads as off and ci reads as on. Turning sg on stores 1.
TEST(GenericAccess, FlagsThatOnlyOneTurnsOn) {
    ModelConfig config(12);
    config->Instance(cmd::sg, 0).SetNum(1, 2);
    config->Instance(cmd::ci, 0).SetNum(1, 2);
    EXPECT_FALSE(config->ParamFlag(cmd::sg, 0, 1));
    EXPECT_TRUE(config->ParamFlag(cmd::ci, 0, 1));
    EXPECT_TRUE(config->SetParamFlag(cmd::sg, 0, 1, true));
    EXPECT_EQ(config->ParamNum(cmd::sg, 0, 1), 1);
}

// Model 17 refuses a write to yp index 1 even though it has yp slots. Model 9 accepts indices up
// to 250 and refuses 251.
TEST(GenericAccess, RadioFobsAreWrittenOnlyOnModel9) {
    ModelConfig fobs(17);
    EXPECT_FALSE(fobs->SetParamFlag(cmd::yp, 1, 1, true));
    ModelConfig radio(9);
    EXPECT_TRUE(radio->SetParamNum(cmd::yp, 250, 1, 3));
    EXPECT_FALSE(radio->SetParamNum(cmd::yp, 251, 1, 3));
}

// The SIM number is stored minus one. Model 1 stores 0 and reads 1, and SetMasterSim(2) stores 1.
// Only 1 and 2 are accepted.
TEST(Sim, MasterSimIsStoredMinusOne) {
    ModelConfig config(1);
    EXPECT_EQ(config->MasterSim(), 1);
    EXPECT_TRUE(config->SetMasterSim(2));
    EXPECT_EQ(config->ParamNum(cmd::ms, 0, 1), 1);
    EXPECT_EQ(config->MasterSim(), 2);
    EXPECT_FALSE(config->SetMasterSim(3));
    EXPECT_FALSE(config->SetMasterSim(0));
}

// Members beyond model 2's four partitions are dropped, so {1,3,7} stores {1,3}. Clearing counts
// as a change and zeroes the first uz item. SMS keys keep at most five members: of 1..6, member 6
// is dropped.
TEST(Sets, SetWritersBoundMembersAndReportChanges) {
    ModelConfig config(2);  // four partitions
    EXPECT_TRUE(config->SetKeyPartitions(1, Set({1, 3, 7})));
    EXPECT_EQ(config->KeyPartitions(1), Set({1, 3}));
    EXPECT_FALSE(config->SetKeyPartitions(1, Set({1, 3})));
    EXPECT_TRUE(config->SetKeyPartitions(1, Set({})));  // clearing is a change
    EXPECT_EQ(config->KeyPartitions(1), PartitionSet());
    EXPECT_EQ(config->Instance(cmd::uz, 0).GetItem(1, 1), 0);

    EXPECT_TRUE(config->SetSmsKeys(1, Set({1, 2, 3, 4, 5, 6})));
    EXPECT_EQ(config->SmsKeys(1), Set({1, 2, 3, 4, 5}));
}

// Recipient 3 is so position 2. The writer stores members in ascending order, one per item, so 0,
// 1 and 3 fill items 1..3, and it drops 17 and 150. The reader skips zero items and reads past
// them, so a 199 in item 5 counts, while a 200 in item 6 does not.
TEST(Sets, SmsEventGroupsKeepGroupsUpTo16AndReadTheCurrentModel) {
    ModelConfig config(12);
    EXPECT_TRUE(config->SetSmsEventGroups(3, Set({0, 1, 3, 17, 150})));
    const T_ComDevice& so = config->Instance(cmd::so, 2);
    EXPECT_EQ(so.GetItem(1, 1), 0);
    EXPECT_EQ(so.GetItem(1, 2), 1);
    EXPECT_EQ(so.GetItem(1, 3), 3);
    EXPECT_EQ(so.GetItem(1, 4), 0);
    EXPECT_EQ(config->SmsEventGroups(3), Set({1, 3}));
    config->Instance(cmd::so, 2).SetItem(1, 5, 199);
    config->Instance(cmd::so, 2).SetItem(1, 6, 200);
    EXPECT_EQ(config->SmsEventGroups(3), Set({1, 3, 199}));

    // Model 10 lacks so, and the readers consult the current model, so both return empty sets
    // although the configuration still holds the items.
    ScopedCurrentModel other(10);  // no so: the readers follow the current model
    EXPECT_EQ(config->SmsEventGroups(3), PartitionSet());
    EXPECT_EQ(config->SmsPartitions(3), PartitionSet());
}

// Consecutive partitions become a dash range, even a run of two: {15,16} gives "15-16", and 17 is
// dropped on model 9. Member 0 is never listed, so {0} gives an empty text.
TEST(SetTexts, RangesAndLists) {
    {
        ScopedCurrentModel current(9);
        EXPECT_EQ(PartitionRangesText(Set({1, 3, 4, 5, 8})), "1,3-5,8");
        EXPECT_EQ(PartitionRangesText(Set({15, 16, 17})), "15-16");
        EXPECT_EQ(PartitionRangesText(Set({0})), "");
    }
    ScopedCurrentModel current(21);  // 200 keys
    // Numbers are listed one by one with no ranges. 0 and 201, which is beyond model 21's 200
    // keys, are dropped.
    EXPECT_EQ(NumberListText(Set({0, 1, 2, 199, 200, 201})), "1,2,199,200");
}

// Model 14 has four base loops, named in la at position loop - 1. Loops from 5 use lb and lr at
// position loop - 5, so loop 128 maps to lr position 123. With 124 lr slots the last loop is 128,
// so loop 129 reads 0 and is refused, as is loop 0.
TEST(Loops, ExpanderLoopsUseTheirOwnKeys) {
    ModelConfig config(14);
    config->Instance(cmd::la, 3).SetText(1, "base4");
    config->Instance(cmd::lb, 0).SetText(1, "exp5");
    config->Instance(cmd::lr, 0).SetNum(1, 9);
    EXPECT_EQ(config->LoopName(4), "base4");
    EXPECT_EQ(config->LoopName(5), "exp5");
    EXPECT_EQ(config->LoopMode(5), 9);
    EXPECT_TRUE(config->SetLoopDelay(128, 30));
    EXPECT_EQ(config->Instance(cmd::lr, 123).GetNum(2), 30);
    EXPECT_EQ(config->LoopMode(129), 0);
    EXPECT_FALSE(config->SetLoopMode(129, 2));
    EXPECT_FALSE(config->SetLoopName(0, "x"));
}

// Base loops 1..4 map to themselves. Loops 5 and 6 map, in index order, to the indices of the
// bound expanderLoop entries, 7 and 9. Loop 7 finds no third bound entry and keeps its own number.
TEST(Loops, ExpanderLoopOrdinalAndTotal) {
    ModelConfig config(14);
    config->SetParamNum(cmd::expanderLoop, 7, 1, 2);
    config->SetParamNum(cmd::expanderLoop, 9, 1, 3);
    EXPECT_EQ(config->ExpanderLoopOrdinal(3), 3);
    EXPECT_EQ(config->ExpanderLoopOrdinal(5), 7);
    EXPECT_EQ(config->ExpanderLoopOrdinal(6), 9);
    EXPECT_EQ(config->ExpanderLoopOrdinal(7), 7);  // fewer bound loops

    // With no expander counts set, only the four base loops count. Counts of 4 and 8 on expanders
    // 1 and 32 give 4 + 4 + 8 = 16.
    EXPECT_EQ(config->TotalLoopsWithExpanders(), 4);
    config->SetExpanderLoopCount(1, 4);
    config->SetExpanderLoopCount(32, 8);
    EXPECT_EQ(config->TotalLoopsWithExpanders(), 16);

    // Model 12 has no expander loops, so the total stays 4 and ordinals map to themselves.
    ModelConfig plain(12);
    EXPECT_EQ(plain->TotalLoopsWithExpanders(), 4);
    EXPECT_EQ(plain->ExpanderLoopOrdinal(6), 6);
}

// On model 2, loops start in partition 1's zn list at position 0. Binding loop 3 to partition 2
// zeroes its item in place, so item 3 becomes 0 without shifting. It then fills the first free
// item of position 1, and loop 1 follows in item 2. Partition 0 unbinds the loop.
TEST(Loops, BindLoopMovesBetweenPartitionLists) {
    ModelConfig config(2);
    EXPECT_TRUE(config->BindLoop(3, 2));
    EXPECT_EQ(config->LoopPartition(3), 2);
    EXPECT_EQ(config->Instance(cmd::zn, 0).GetItem(1, 3), 0);
    EXPECT_EQ(config->Instance(cmd::zn, 1).GetItem(1, 1), 3);
    EXPECT_FALSE(config->BindLoop(3, 2));  // already there
    EXPECT_TRUE(config->BindLoop(1, 2));
    EXPECT_EQ(config->Instance(cmd::zn, 1).GetItem(1, 2), 1);
    EXPECT_TRUE(config->BindLoop(3, 0));
    EXPECT_EQ(config->LoopPartition(3), 0);
    EXPECT_EQ(config->LoopPartition(1), 2);
    EXPECT_FALSE(config->BindLoop(5, 1));  // model 2 has four loops

    // Model 9 has no zn slots and stores the binding as a number in yz at the loop's index.
    ModelConfig radio(9);
    EXPECT_TRUE(radio->BindLoop(16, 7));
    EXPECT_EQ(radio->LoopPartition(16), 7);
    EXPECT_EQ(radio->ParamNum(cmd::yz, 16, 1), 7);
}

// Model 17 has one device delay, 90 by default, which every partition reads. The per-partition
// setter is refused there and its limit is 0. Model 22 has four per-partition delays instead: the
// device delay reads 0 and is refused, partition 5 is out of range, and the partition limit starts
// at 1.
TEST(ExitDelays, OneForTheDeviceOrOnePerPartition) {
    ModelConfig single(17);
    EXPECT_EQ(single->ExitDelay(), 90);
    EXPECT_TRUE(single->SetExitDelay(30));
    EXPECT_EQ(single->PartitionExitDelay(2), 30);
    EXPECT_FALSE(single->SetPartitionExitDelay(1, 10));
    EXPECT_EQ(single->ExitDelayLimit(kLimitMax), 180);
    EXPECT_EQ(single->PartitionExitDelayLimit(kLimitMax), 0);

    ModelConfig perPartition(22);
    EXPECT_EQ(perPartition->ExitDelay(), 0);
    EXPECT_FALSE(perPartition->SetExitDelay(30));
    EXPECT_TRUE(perPartition->SetPartitionExitDelay(4, 40));
    EXPECT_EQ(perPartition->PartitionExitDelay(4), 40);
    EXPECT_FALSE(perPartition->SetPartitionExitDelay(5, 40));
    EXPECT_EQ(perPartition->ExitDelayLimit(kLimitMax), 0);
    EXPECT_EQ(perPartition->PartitionExitDelayLimit(kLimitMin), 1);
}

TEST(Radio, CaptionsAndRegisteredSensors) {
    ModelConfig config(9);
    // Position 4 is sensor 5. Parameter 1 registers it, and only the low byte of parameter 2
    // counts as the type, so 0x10B gives type 11.
    config->Instance(cmd::yr, 4).SetNum(1, 1);
    config->Instance(cmd::yr, 4).SetNum(2, 0x100 + 11);  // type in the low byte
    config->Instance(cmd::yr, 9).SetNum(1, 1);
    config->Instance(cmd::yr, 9).SetNum(2, 12);
    // A sensor's caption is its number, a colon and its type text. Sensor 0 gets the type-0 text
    // with no number.
    EXPECT_EQ(config->RadioSensorCaption(5), "5:" + RadioTypeText(11));
    EXPECT_EQ(config->RadioSensorCaption(0), RadioTypeText(0));
    // Registered sensors are counted in order, 5 then 10, and 0 is returned when there is no
    // third.
    EXPECT_EQ(config->NthRegisteredRadioSensor(1), 5);
    EXPECT_EQ(config->NthRegisteredRadioSensor(2), 10);
    EXPECT_EQ(config->NthRegisteredRadioSensor(3), 0);
    // Index 193 is past model 9's 192 yr slots and reads false.
    EXPECT_FALSE(config->ParamFlag(cmd::yr, 193, 1));

    config->SetParamNum(cmd::yp, 1, 1, 10);
    // Fob 1 holds sensor number 10, so its caption carries sensor 10's type, 12.
    EXPECT_EQ(config->RadioKeyCaption(1), "10:" + RadioTypeText(12));

    EXPECT_TRUE(config->RadioSensorFitsLoop(2, 0));
    EXPECT_TRUE(config->RadioSensorFitsLoop(1, 5));
    EXPECT_FALSE(config->RadioSensorFitsLoop(2, 5));
}

// Model 17 has fobs but no radio sensors. A set fob reads one fixed type text, an unset fob the
// type-0 text, and model 12, which has no yp, gives an empty caption.
TEST(Radio, FobCaptionsWithoutRadioSensors) {
    ModelConfig config(17);
    config->Instance(cmd::yp, 0).SetNum(1, 1);
    EXPECT_EQ(config->RadioKeyCaption(1), RadioTypeText(10002));
    EXPECT_EQ(config->RadioKeyCaption(2), RadioTypeText(0));
    ModelConfig none(12);
    EXPECT_EQ(none->RadioKeyCaption(1), "");
}

// Model 3's relay 1 defaults to type code 4, shown as the text of that code's record in the option
// table. Relay 5 is beyond the four relays: it reads type 0, shows record 1's text and refuses its
// delay.
TEST(Relays, TypesTextsAndMissingRelays) {
    ModelConfig config(3);
    EXPECT_EQ(config->RelayTypeText(1),
              OptionText(OptionTable::RelayType, OptionRecordOfCode(OptionTable::RelayType, 4)));
    EXPECT_EQ(config->RelayType(5), 0);
    EXPECT_EQ(config->RelayTypeText(5), OptionText(OptionTable::RelayType, 1));
    EXPECT_TRUE(config->SetRelayType(3, 10));
    EXPECT_FALSE(config->SetRelayDelay(5, 10));

    // Model 15 has no relays, so reads give 0 and writes are refused.
    ModelConfig none(15);
    EXPECT_EQ(none->RelayType(1), 0);
    EXPECT_FALSE(none->SetRelayType(1, 4));
}

// The ua text holds the name with marker 2 as a leading "*". KeyMarker and KeyName split the text
// back apart. The caption puts the key number in three digits and adds the quoted name when there
// is one.
TEST(Keys, MarkersNamesAndCodes) {
    ModelConfig config(1);
    EXPECT_TRUE(config->SetKeyName(7, Cp("Склад")));
    EXPECT_TRUE(config->SetKeyMarker(7, 2));
    EXPECT_EQ(config->ParamText(cmd::ua, 7, 1), Cp("*Склад"));
    EXPECT_EQ(config->KeyMarker(7), 2);
    EXPECT_EQ(config->KeyName(7), Cp("Склад"));
    EXPECT_EQ(config->KeyCaption(7), Cp("Ключ №007(\"Склад\")"));
    EXPECT_EQ(config->KeyCaption(8), Cp("Ключ №008"));

    // The stored text is cut to 10 characters including the marker. Clearing the marker removes
    // only the "*", so nine characters remain.
    EXPECT_TRUE(config->SetKeyName(7, "ABCDEFGHIJKL"));  // marker kept, cut to 10
    EXPECT_EQ(config->ParamText(cmd::ua, 7, 1), "*ABCDEFGHI");
    EXPECT_TRUE(config->SetKeyMarker(7, 0));
    EXPECT_EQ(config->ParamText(cmd::ua, 7, 1), "ABCDEFGHI");

    // The code is padded with '0' to 12 characters. An empty code is refused, and so is key 251,
    // past the 250 keys.
    EXPECT_TRUE(config->SetKeyCode(1, "12AB"));
    EXPECT_EQ(config->KeyCode(1), "12AB00000000");
    EXPECT_FALSE(config->SetKeyCode(2, ""));
    EXPECT_FALSE(config->SetKeyName(251, "x"));
}

// On model 18, after marker 1 is set, writing the same name stores it without any marker and
// reports a change. Marker 2 survives a rename, so writing the same name again is no change.
TEST(Keys, ModelsWithoutDuressDropThatMarker) {
    ModelConfig config(18);
    EXPECT_TRUE(config->SetKeyName(1, Cp("Офис")));
    EXPECT_EQ(config->KeyName(1), Cp("Офис"));
    config->SetKeyMarker(1, 1);
    EXPECT_TRUE(config->SetKeyName(1, Cp("Офис")));
    EXPECT_EQ(config->ParamText(cmd::ua, 1, 1), Cp("Офис"));
    config->SetKeyMarker(1, 2);
    EXPECT_FALSE(config->SetKeyName(1, Cp("Офис")));
    EXPECT_EQ(config->ParamText(cmd::ua, 1, 1), Cp("*Офис"));
}

// On model 3, gs holds three groups of three servers at position (group - 1) * 3 + (server - 1):
// group 2 server 1 is at position 3, and the third group's server 1 is at position 6. Group 3 is
// only reachable through the third-server setters, and server 4 is out of range.
TEST(Servers, GroupsAndTheThirdGroup) {
    ModelConfig config(3);
    EXPECT_TRUE(config->SetGprsServer(2, 1, "10,0,0,4"));
    EXPECT_EQ(config->Instance(cmd::gs, 3).GetText(1), "10,0,0,4");
    EXPECT_TRUE(config->SetThirdServer(1, "10,0,0,7"));
    EXPECT_EQ(config->Instance(cmd::gs, 6).GetText(1), "10,0,0,7");
    EXPECT_EQ(config->GprsPort(1, 3), 10001);
    EXPECT_FALSE(config->SetGprsServer(3, 1, "x"));
    EXPECT_FALSE(config->SetThirdServer(4, "x"));

    // Model 10 has only the third group, at positions 0..2. Ports of groups 1 and 2 read 0 and
    // writes to them are refused.
    ModelConfig lan(10);  // only indices 7..9
    EXPECT_TRUE(lan->SetThirdServerPort(1, 20000));
    EXPECT_EQ(lan->Instance(cmd::gs, 0).GetNum(2), 20000);
    EXPECT_EQ(lan->GprsPort(1, 1), 0);
    EXPECT_FALSE(lan->SetGprsServer(1, 1, "x"));

    // Model 15 has only groups 1 and 2. The third server reads empty, and group 2 server 3 is at
    // position 5.
    ModelConfig gsm(15);  // only indices 1..6
    EXPECT_EQ(gsm->ThirdServer(1), "");
    EXPECT_TRUE(gsm->SetGprsPort(2, 3, 1));
    EXPECT_EQ(gsm->Instance(cmd::gs, 5).GetNum(2), 1);
}

// On model 14, expander 0 and unset fields get fixed texts, while expander 1 shows the text of
// type code 0 and partition "1". Partition 0 reads as unassigned. Expanders 3 and 30 have a type
// set, so two count as used, and the second used one is 30. A third is 0, and expander 33 is out
// of range.
TEST(Expanders, TypesTextsAndUse) {
    ModelConfig config(14);
    EXPECT_EQ(config->ExpanderTypeText(0),
              Cp("расширитель не назначен|Не задано привязки расширителя"));
    EXPECT_EQ(config->ExpanderTypeText(1), ExpanderTypeTextOfCode(0));
    EXPECT_EQ(config->ExpanderPartitionText(1), "1");
    EXPECT_EQ(config->ExpanderLoopCountText(1), Cp("число шл.не задано"));
    EXPECT_EQ(config->ExpanderFirstLoopText(1), Cp("шлейф не задан"));
    EXPECT_TRUE(config->SetExpanderType(3, 3));
    EXPECT_TRUE(config->SetExpanderType(30, 9));
    EXPECT_TRUE(config->SetExpanderPartition(3, 0));
    EXPECT_TRUE(config->SetExpanderFirstLoop(3, 5));
    EXPECT_EQ(config->ExpanderTypeText(3), ExpanderTypeTextOfCode(3));
    EXPECT_EQ(config->ExpanderPartitionText(3), Cp("раздел не назначен"));
    EXPECT_EQ(config->ExpanderFirstLoopText(3), "5");
    EXPECT_EQ(config->UsedExpanderCount(), 2);
    EXPECT_EQ(config->NthUsedExpander(2), 30);
    EXPECT_EQ(config->NthUsedExpander(3), 0);
    EXPECT_FALSE(config->SetExpanderType(33, 1));

    // Model 12 has no expanders: every expander gets the unassigned text and none is used.
    ModelConfig none(12);
    EXPECT_EQ(none->ExpanderTypeText(1),
              Cp("расширитель не назначен|Не задано привязки расширителя"));
    EXPECT_EQ(none->UsedExpanderCount(), 0);
}

}  // namespace
}  // namespace zorvel::model
