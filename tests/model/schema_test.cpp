/*
 * Checks the per-model parameter schema. It covers the counts of loops, partitions, relays, keys
 * and expanders for each device model, and which schema row FindParam returns for a command and
 * model, including the detection model and numbers beyond the device models. It also checks the
 * limits held in chosen rows, the device model table, and how family names are parsed to model
 * numbers. Command presence is compared against hand-written model lists parsed by ModelList, so
 * each disagreement is reported per command and model. Tests that switch models with
 * SetCurrentModel do so while a ScopedCurrentModel is held.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "model/commands.h"
#include "model/device_models.h"
#include "model/model_counts.h"
#include "model/parameter_schema.h"
#include "text/cp1251.h"

namespace zorvel::model {
namespace {

// Converts UTF-8 literals to CP1251 so they compare with the texts stored in the schema and the
// model table.
std::string Cp(std::string_view utf8) {
    return text::Utf8ToCp1251(utf8);
}

// Models listed as "1-9,11-21"; parsed here independently of the library's mask literal.
std::set<int> ModelList(std::string_view text) {
    std::set<int> models;
    // Each comma-separated part is one number or an inclusive first-last range, so "1-9,11-21"
    // gives 1..9 and 11..21, twenty models. An empty string gives an empty set, and std::stoi
    // throws on a part that is not a number.
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        const std::size_t dash = part.find('-');
        const int first = std::stoi(std::string(part.substr(0, dash)));
        const int last =
            dash == std::string_view::npos ? first : std::stoi(std::string(part.substr(dash + 1)));
        for (int m = first; m <= last; ++m)
            models.insert(m);
        // With no comma left, the text is emptied to end the loop; otherwise parsing resumes just
        // past the comma.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return models;
}

// What each model has, per device: main-board loops, all loops, partitions, relays, keys,
// expanders.
struct ModelSummary {
    int model, loops, totalLoops, partitions, relays, keys, expanders;
};

// One row for each device model 1..24. Only model 14 has expanders and loops beyond its main board
// (4 base, 128 in total). Model 21 has 5 loops and 200 keys, and models 15..20 have no relays.
constexpr ModelSummary kSummary[] = {
    {1, 4, 4, 0, 4, 250, 0},  {2, 4, 4, 4, 4, 250, 0},      {3, 4, 4, 4, 4, 250, 0},
    {4, 8, 8, 8, 4, 250, 0},  {5, 16, 16, 16, 4, 250, 0},   {6, 4, 4, 4, 4, 250, 0},
    {7, 8, 8, 8, 4, 250, 0},  {8, 16, 16, 16, 4, 250, 0},   {9, 16, 16, 16, 4, 250, 0},
    {10, 4, 4, 4, 1, 250, 0}, {11, 4, 4, 4, 1, 250, 0},     {12, 4, 4, 4, 1, 250, 0},
    {13, 4, 4, 4, 1, 250, 0}, {14, 4, 128, 16, 1, 250, 32}, {15, 4, 4, 4, 0, 250, 0},
    {16, 4, 4, 4, 0, 250, 0}, {17, 4, 4, 4, 0, 250, 0},     {18, 4, 4, 4, 0, 250, 0},
    {19, 4, 4, 4, 0, 250, 0}, {20, 4, 4, 4, 0, 250, 0},     {21, 5, 5, 5, 1, 200, 0},
    {22, 4, 4, 4, 4, 250, 0}, {23, 8, 8, 8, 4, 250, 0},     {24, 16, 16, 16, 4, 250, 0},
};

TEST(ModelCounts, MatchTheSummaryOfEveryModel) {
    for (const ModelSummary& s : kSummary) {
        // The trace labels each of the six count checks with the model.
        ScopedCurrentModel current(static_cast<ModelNumber>(s.model));
        SCOPED_TRACE("model " + std::to_string(s.model));
        EXPECT_EQ(BaseLoopCount(), s.loops);
        EXPECT_EQ(TotalLoopCount(), s.totalLoops);
        EXPECT_EQ(PartitionCount(), s.partitions);
        EXPECT_EQ(RelayCount(), s.relays);
        EXPECT_EQ(KeyCount(), s.keys);
        EXPECT_EQ(ExpanderCount(), s.expanders);
    }
}

TEST(ModelCounts, FollowAChangeOfModelAtOnce) {
    ScopedCurrentModel current(2);
    EXPECT_EQ(BaseLoopCount(), 4);
    // The counts are read again after each SetCurrentModel and follow the new model straight away.
    SetCurrentModel(14);
    EXPECT_EQ(BaseLoopCount(), 4);
    EXPECT_EQ(TotalLoopCount(), 128);
    SetCurrentModel(24);
    EXPECT_EQ(BaseLoopCount(), 16);
    EXPECT_EQ(TotalLoopCount(), 16);
}

// Per command: the device models that have it, and whether the detection model 26 has it.
struct Presence {
    int cmd;
    std::string_view models;
    bool detection;
};

// There is one entry for each command number 0..99, in order; the size is asserted below. An empty
// model list means no device model has the command, and the detection flag is checked separately
// against kDetectionModel.
constexpr Presence kPresence[] = {
    {0, "1-24", true},               // (none)
    {1, "1-24", true},               // Zorvel
    {2, "1-24", true},               // fe
    {3, "1-21", true},               // vc
    {4, "1-24", true},               // ks
    {5, "1-24", true},               // !!
    {6, "1-24", true},               // oa
    {7, "1-9,11-21", false},         // ph
    {8, "1-9,11-21", false},         // cm
    {9, "1-9,11-21", false},         // ms
    {10, "1-9,11-21", false},        // ca
    {11, "1-9,11-21", false},        // cb
    {12, "1-9,11-21", false},        // ct
    {13, "1-17,21-24", false},       // ci
    {14, "1-24", true},              // lf
    {15, "1-14,21-24", false},       // es
    {16, "3-9,12-14", false},        // mc
    {17, "3-20,22-24", false},       // pr
    {18, "3-9,12-20,22-24", false},  // al
    {19, "1-21", false},             // om
    {20, "16-17,19-20", false},      // at
    {21, "17", false},               // kb
    {22, "", false},                 // pe
    {23, "", false},                 // pm
    {24, "1-24", false},             // bv
    {25, "1-9,22-24", false},        // st
    {26, "2-9,22-24", false},        // sz
    {27, "21", false},               // eb
    {28, "3-24", false},             // im
    {29, "1-24", false},             // el
    {30, "11-14", false},            // ed
    {31, "2-24", true},              // ez
    {32, "9", false},                // ry
    {33, "15-20", false},            // km
    {34, "", false},                 // se
    {35, "", false},                 // sa
    {36, "", false},                 // sd
    {37, "", false},                 // sc
    {38, "", false},                 // sp
    {39, "1-24", false},             // la
    {40, "1-24", true},              // lm
    {41, "9,14", false},             // yz
    {42, "2-8,10-13,15-24", false},  // zn
    {43, "1-17,21-24", false},       // xo
    {44, "1-17,21-24", false},       // lc
    {45, "1-17,21-24", false},       // em
    {46, "14", false},               // lb
    {47, "14", true},                // lr
    {48, "14", false},               // (none)
    {49, "9", true},                 // yl
    {50, "9", false},                // yb
    {51, "9", false},                // yt
    {52, "9", false},                // sx
    {53, "9", false},                // ys
    {54, "9", false},                // yr
    {55, "9,17,20", false},          // yp
    {56, "9", false},                // yi
    {57, "1-14,21-24", true},        // rm
    {58, "2-14,21-24", false},       // rz
    {59, "1-14,21-24", false},       // br
    {60, "1-14,21-24", false},       // tb
    {61, "9", false},                // sr
    {62, "1-24", false},             // ua
    {63, "2-24", false},             // uz
    {64, "1,3-8,10-20", false},      // ow
    {65, "1,3-8,10-20", false},      // os
    {66, "1-9,11-21", false},        // sn
    {67, "11-14", false},            // so
    {68, "1-9,11-21", false},        // su
    {69, "1-9,11-21", false},        // sg
    {70, "1-9,11-21", false},        // sk
    {71, "9", false},                // sy
    {72, "1-9,11-21", false},        // rc
    {73, "1-9,11-13,15-21", false},  // dn
    {74, "1-9,11-13,15-21", false},  // dp
    {75, "1-9,11-13,15-21", false},  // ds
    {76, "1-21", false},             // gi
    {77, "1-21", false},             // gk
    {78, "1-21", false},             // gd
    {79, "1-21", false},             // gt
    {80, "1-9,11-21", true},         // sm
    {81, "1-9,11-21", false},        // ga
    {82, "1-9,11-21", false},        // gl
    {83, "1-9,11-21", false},        // gp
    {84, "1-21", false},             // gs
    {85, "3-10,12-14", true},        // ie
    {86, "3-10,12-14", false},       // ip
    {87, "3-10,12-14", false},       // ma
    {88, "13", false},               // mb
    {89, "13", true},                // ws
    {90, "13", false},               // wk
    {91, "6-8,12-13", true},         // mr
    {92, "6-8", false},              // rf
    {93, "6-8,12-13", false},        // rd
    {94, "3-8", false},              // ir
    {95, "14", true},                // rl
    {96, "14", false},               // ra
    {97, "3-8,10-20", false},        // ha
    {98, "3-8,10-20", false},        // hs
    {99, "", false},                 // (none)
};

TEST(FindParam, EveryCommandOfEveryModelMatchesThePresenceTable) {
    ASSERT_EQ(std::size(kPresence), 100u);
    for (const Presence& p : kPresence) {
        const std::set<int> models = ModelList(p.models);
        for (int m = 1; m <= 24; ++m) {
            const int row =
                FindParam(static_cast<std::uint8_t>(p.cmd), static_cast<ModelNumber>(m));
            // A row must be found for exactly the listed models, and a row that is found must
            // belong to the command that was asked for.
            EXPECT_EQ(row >= 0, models.count(m) == 1) << "cmd " << p.cmd << " model " << m;
            if (row >= 0) {
                EXPECT_EQ(ParamRow(row).Cmd, p.cmd);
            }
        }
        EXPECT_EQ(FindParam(static_cast<std::uint8_t>(p.cmd), kDetectionModel) >= 0, p.detection)
            << "cmd " << p.cmd;
    }
}

// Model 40 finds only the seven keys listed. Commands such as la and lm, present on every device
// model 1..24, still have no row for it.
TEST(FindParam, ModelAbove31FindsOnlyAllModelRows) {
    std::set<std::string> keys;
    for (int c = 0; c < kCommandCount; ++c) {
        const int row = FindParam(static_cast<std::uint8_t>(c), 40);
        if (row >= 0)
            keys.insert(ParamRow(row).Key);
    }
    EXPECT_EQ(keys, (std::set<std::string>{"", "Zorvel", "fe", "ks", "!!", "oa", "lf"}));
}

TEST(FindParam, ModelCurrentStandsForCurrentModel) {
    // For every model and command, passing kCurrentOrNoModel picks the same row as passing the
    // current model's own number.
    for (ModelNumber m = 1; m <= 24; ++m) {
        ScopedCurrentModel current(m);
        for (int c = 0; c < kCommandCount; ++c) {
            const auto command = static_cast<std::uint8_t>(c);
            EXPECT_EQ(FindParam(command, kCurrentOrNoModel), FindParam(command, m));
        }
    }
}

TEST(FindParam, HeaderRowForEveryModel) {
    // Covers 0..40, non-device numbers included; each finds the header row, and ASSERT stops at
    // the first that does not.
    for (int m = 0; m <= 40; ++m) {
        const int row = FindParam(cmd::Zorvel, static_cast<ModelNumber>(m));
        ASSERT_GE(row, 0);
        EXPECT_EQ(ParamRow(row).Key, "Zorvel");
    }
}

// The row a model gets for a command with several rows: index range and parameter 1 limits.
struct RowExpectation {
    std::uint8_t cmd;
    ModelNumber model;
    int indexMin, indexMax, min1, def1, max1;
};

// Commands with several rows get a different row for each model range. vc gives 16/17/17 on model
// 15 but 0/0/65535 on model 12 and on detection model 26, and lm's index range grows from 1..4 on
// model 20 to 1..16 on model 26.
constexpr RowExpectation kRows[] = {
    {cmd::vc, 15, 0, 0, 16, 17, 17},  {cmd::vc, 16, 0, 0, 21, 21, 28},
    {cmd::vc, 17, 0, 0, 18, 18, 29},  {cmd::vc, 18, 0, 0, 19, 19, 19},
    {cmd::vc, 19, 0, 0, 26, 26, 26},  {cmd::vc, 20, 0, 0, 20, 20, 20},
    {cmd::vc, 12, 0, 0, 0, 0, 65535}, {cmd::vc, 26, 0, 0, 0, 0, 65535},
    {cmd::ct, 12, 1, 2, 1, 10, 255},  {cmd::ct, 16, 1, 2, 1, 10, 32767},
    {cmd::mc, 12, 0, 0, 0, 0, 1},     {cmd::mc, 5, 0, 0, 0, 0, 2},
    {cmd::ez, 21, 0, 0, 1, 1, 5},     {cmd::ez, 23, 0, 0, 1, 1, 8},
    {cmd::ez, 14, 0, 0, 1, 1, 16},    {cmd::ez, 26, 0, 0, 1, 1, 16},
    {cmd::sz, 6, 0, 0, 1, 1, 4},      {cmd::sz, 9, 0, 0, 1, 1, 16},
    {cmd::la, 21, 1, 5, 0, 0, 0},     {cmd::la, 9, 1, 16, 0, 0, 0},
    {cmd::lm, 20, 1, 4, 1, 7, 16},    {cmd::lm, 26, 1, 16, 1, 7, 16},
    {cmd::lr, 14, 5, 128, 1, 7, 16},  {cmd::expanderLoop, 14, 5, 128, 1, 0, 32},
    {cmd::yz, 9, 1, 16, 1, 1, 16},    {cmd::yz, 14, 1, 128, 1, 1, 16},
    {cmd::zn, 21, 1, 5, 1, 1, 5},     {cmd::zn, 24, 1, 16, 1, 1, 16},
    {cmd::xo, 17, 0, 0, 1, 90, 180},  {cmd::xo, 22, 1, 4, 1, 90, 180},
    {cmd::xo, 14, 1, 16, 1, 90, 180}, {cmd::yp, 9, 1, 250, 0, 0, 192},
    {cmd::yp, 20, 1, 10, 0, 0, 1},    {cmd::rm, 10, 0, 0, 1, 0, 10},
    {cmd::rm, 26, 1, 4, 1, 0, 10},    {cmd::rz, 14, 0, 0, 1, 1, 16},
    {cmd::rz, 7, 1, 4, 1, 1, 8},      {cmd::ua, 21, 1, 200, 0, 0, 0},
    {cmd::uz, 21, 1, 200, 1, 1, 5},   {cmd::uz, 14, 1, 250, 1, 1, 16},
    {cmd::sn, 21, 1, 9, 0, 0, 4},     {cmd::sn, 20, 1, 9, 0, 0, 8},
    {cmd::su, 21, 1, 9, 1, 0, 250},   {cmd::rc, 19, 0, 0, 0, 1, 1},
    {cmd::rc, 21, 0, 0, 0, 2, 2},     {cmd::gs, 15, 1, 6, 0, 0, 0},
    {cmd::gs, 3, 1, 9, 0, 0, 0},      {cmd::gs, 10, 7, 9, 0, 0, 0},
    {cmd::ie, 10, 0, 0, 0, 0, 2},     {cmd::mr, 12, 1, 2, 0, 0, 1},
    {cmd::mr, 7, 1, 1, 0, 0, 1},      {cmd::at, 16, 1, 1, 0, 0, 1},
    {cmd::rl, 14, 1, 32, 0, 0, 11},   {cmd::ra, 14, 1, 32, 0, 0, 124},
};

TEST(FindParam, PicksTheRowOfTheModel) {
    for (const RowExpectation& e : kRows) {
        const int row = FindParam(e.cmd, e.model);
        // ASSERT stops before ParamRow(row) is called with a negative row.
        ASSERT_GE(row, 0) << "cmd " << int(e.cmd) << " model " << int(e.model);
        const TParamImage& r = ParamRow(row);
        SCOPED_TRACE("cmd " + std::to_string(e.cmd) + " model " + std::to_string(e.model));
        EXPECT_EQ(r.IndexMin, e.indexMin);
        EXPECT_EQ(r.IndexMax, e.indexMax);
        EXPECT_EQ(r.Min1, e.min1);
        EXPECT_EQ(r.Def1, e.def1);
        EXPECT_EQ(r.Max1, e.max1);
    }
}

TEST(ParameterSchema, HeadAndTailRowsAndOddLimits) {
    const auto& schema = ParameterSchema();
    // The schema begins and ends with rows for commands 0 and 99, both with empty keys.
    EXPECT_EQ(schema.front().Cmd, 0);
    EXPECT_EQ(schema.front().Key, "");
    EXPECT_EQ(schema.back().Cmd, 99);
    EXPECT_EQ(schema.back().Key, "");
    // Rows 52 and 144 are read by fixed position. The sp row has Models 0 and so belongs to no
    // model, which matches its empty presence list.
    const TParamImage& sp = ParamRow(52);
    EXPECT_EQ(sp.Key, "sp");
    EXPECT_EQ(sp.Min1, -1);
    EXPECT_EQ(sp.Def1, 161);
    EXPECT_EQ(sp.Models, 0u);
    const TParamImage& ra = ParamRow(144);
    EXPECT_EQ(ra.Key, "ra");
    EXPECT_EQ(ra.Type2, ValueType::Dig);
    EXPECT_EQ(ra.Min2, 4);
    EXPECT_EQ(ra.Def2, 0);
    EXPECT_EQ(ra.Max2, 124);
    // These are limits of the second parameter; gt's default is 2 on model 21 and 4 on model 20.
    const TParamImage& cm = ParamRow(FindParam(cmd::cm, 1));
    EXPECT_EQ(cm.Type2, ValueType::Dig);
    EXPECT_EQ(cm.Min2, 1);
    EXPECT_EQ(cm.Def2, 15);
    EXPECT_EQ(cm.Max2, 120);
    const TParamImage& gt = ParamRow(FindParam(cmd::gt, 21));
    EXPECT_EQ(gt.Def2, 2);
    EXPECT_EQ(ParamRow(FindParam(cmd::gt, 20)).Def2, 4);
    EXPECT_EQ(ParamRow(FindParam(cmd::so, 12)).Type2, ValueType::DigList);
    EXPECT_EQ(ParamRow(FindParam(cmd::ws, 13)).Type1, ValueType::StrPlus);
    EXPECT_EQ(ParamRow(FindParam(cmd::ua, 1)).Type2, ValueType::Str);
}

TEST(ParameterSchema, CommentsAreCp1251WithTheirMarker) {
    // Comments keep their leading "; " marker and are stored in CP1251.
    EXPECT_EQ(ParamRow(1).Comment, Cp("; Версия устройства"));
    EXPECT_EQ(ParamRow(114).Comment, Cp("; управления при помощи SMS OFF|ON"));
    EXPECT_EQ(ParamRow(46).Comment, Cp("; выхода \"сирена\" при неисправности р.датчика"));
}

TEST(ParameterSchema, CommandConstantsNameTheirKeys) {
    const std::pair<std::uint8_t, std::string_view> named[] = {
        {cmd::Zorvel, "Zorvel"}, {cmd::password, "!!"}, {cmd::cm, "cm"}, {cmd::ez, "ez"},
        {cmd::lm, "lm"},         {cmd::lr, "lr"},       {cmd::yp, "yp"}, {cmd::rm, "rm"},
        {cmd::ua, "ua"},         {cmd::so, "so"},       {cmd::gk, "gk"}, {cmd::gs, "gs"},
        {cmd::rl, "rl"},         {cmd::ra, "ra"},       {cmd::hs, "hs"}, {cmd::sc, "sc"},
    };
    // Each named constant must match at least one row, and every row with that command must carry
    // the key; rows for expanderLoop have an empty key.
    for (const auto& [command, key] : named) {
        bool found = false;
        for (const TParamImage& row : ParameterSchema()) {
            if (row.Cmd == command) {
                EXPECT_EQ(row.Key, key) << int(command);
                found = true;
            }
        }
        EXPECT_TRUE(found) << int(command);
    }
    for (const TParamImage& row : ParameterSchema()) {
        if (row.Cmd == cmd::expanderLoop) {
            EXPECT_EQ(row.Key, "");
        }
    }
}

TEST(ParameterSchema, InstanceCountsOfRows) {
    // The counts follow IndexMax - IndexMin + 1: lr on model 14 gives 128 - 5 + 1 = 124, and gs on
    // model 10 gives 9 - 7 + 1 = 3. An index range of 0..0 counts as one instance with HasIndex
    // false, while at on model 16 (1..1) also counts one but has an index.
    EXPECT_EQ(InstanceCount(ParamRow(FindParam(cmd::cm, 1))), 1);
    EXPECT_EQ(InstanceCount(ParamRow(FindParam(cmd::at, 16))), 1);
    EXPECT_EQ(InstanceCount(ParamRow(FindParam(cmd::lr, 14))), 124);
    EXPECT_EQ(InstanceCount(ParamRow(FindParam(cmd::gs, 10))), 3);
    EXPECT_FALSE(HasIndex(ParamRow(FindParam(cmd::rm, 10))));
    EXPECT_TRUE(HasIndex(ParamRow(FindParam(cmd::at, 16))));
}

TEST(ParamLimit, ReadsTheCurrentModelsRow) {
    // ParamLimit reads the row FindParam picks for the current model. It gives 0 for parameter 3,
    // for a limit selector of 3, and for a command the model lacks, such as rm on model 15.
    ScopedCurrentModel current(15);
    EXPECT_EQ(ParamLimit(cmd::vc, 1, kLimitMin), 16);
    EXPECT_EQ(ParamLimit(cmd::vc, 1, kLimitDef), 17);
    EXPECT_EQ(ParamLimit(cmd::vc, 1, kLimitMax), 17);
    EXPECT_EQ(ParamLimit(cmd::cm, 2, kLimitMax), 120);
    EXPECT_EQ(ParamLimit(cmd::cm, 3, kLimitMin), 0);
    EXPECT_EQ(ParamLimit(cmd::cm, 1, 3), 0);
    EXPECT_EQ(ParamLimit(cmd::rm, 1, kLimitMax), 0);  // model 15 has no relays
    // After the switch to model 12, vc's maximum comes from model 12's row, 65535.
    SetCurrentModel(12);
    EXPECT_EQ(ParamLimit(cmd::vc, 1, kLimitMax), 65535);
}

TEST(CurrentModel, IgnoresNonDeviceModels) {
    ScopedCurrentModel current(7);
    // Numbers 0, 25 and up, and 255 are not device models, so SetCurrentModel leaves model 7
    // current for each of them.
    for (int m : {0, 25, 26, 27, 255}) {
        SetCurrentModel(static_cast<ModelNumber>(m));
        EXPECT_EQ(CurrentModel(), 7);
    }
}

TEST(DeviceModelTable, RowsAndTexts) {
    const auto& table = DeviceModelTable();
    // Row n has Number n. Code is empty only for row 0 and rows 25 onward.
    for (int n = 0; n < kDeviceModelRowCount; ++n) {
        EXPECT_EQ(table[n].Number, n);
        EXPECT_EQ(table[n].Code.empty(), n == 0 || n >= 25) << n;
    }
    EXPECT_EQ(table[0].RegistryKey, "Software\\Quorla\\");
    // Signatures are compared as stored: rows 0 and 25 hold all bits set and row 26 holds 0.
    EXPECT_EQ(table[0].Signature, 0xFFFFFFFFu);
    EXPECT_EQ(table[25].Signature, 0xFFFFFFFFu);
    EXPECT_EQ(table[26].Signature, 0u);
    EXPECT_EQ(table[9].Signature, 0x000B1410u);
    EXPECT_EQ(table[20].Signature, 0x0001100Eu);
    EXPECT_EQ(table[14].Signature, 0x00431104u);
    EXPECT_EQ(table[13].ShortId, "M10");
    EXPECT_EQ(table[16].Family, Cp("Зорвел-M15"));
    EXPECT_EQ(table[12].Title, Cp("Прибор Зорвел-M12"));
    EXPECT_EQ(table[24].RegistryKey, "Software\\Quorla\\M24");
    // A number past the table gives a row whose Number is kCurrentOrNoModel.
    EXPECT_EQ(DeviceModel(200).Number, kCurrentOrNoModel);
}

TEST(FamilyToModel, TrimsFoldsCaseAndKnowsTheAlias) {
    // Spaces and tabs around the name are trimmed and case is folded, so "зорвел-f03" gives 3.
    // "RK" is accepted as model 15. An empty name gives 0, and an unknown family gives
    // kCurrentOrNoModel.
    EXPECT_EQ(FamilyToModel(Cp("  зорвел-f03 \t")), 3);
    EXPECT_EQ(FamilyToModel(Cp("Зорвел-RK")), 15);
    EXPECT_EQ(FamilyToModel(Cp("зорвел-rk")), 15);
    EXPECT_EQ(FamilyToModel(Cp("Зорвел-F10")), 10);
    EXPECT_EQ(FamilyToModel(Cp("Зорвел-M18")), 18);
    EXPECT_EQ(FamilyToModel(""), 0);
    EXPECT_EQ(FamilyToModel(Cp("Зорвел-X99")), kCurrentOrNoModel);
}

}  // namespace
}  // namespace zorvel::model
