/*
 * Checks the event-group lookups against the current device model. It covers which group codes are
 * listed and in what order, the group set each listed row stands for, and the text and background
 * colour of a code. It also covers how a whole EventGroupSet is named, coloured and mapped to a
 * sending-mode record. Tests that depend on the model fix it first with ScopedCurrentModel.
 * Expected texts are compared after converting the CP1251 results to UTF-8, and sets are built
 * with the local Set and Span helpers.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "model/current_model.h"
#include "model/options/option_tables.h"
#include "text/cp1251.h"

namespace zorvel::model {
namespace {

// Builds a set whose bits are exactly the listed group numbers; Set({1, 3, 5}) has bits 1, 3 and 5
// and no others.
EventGroupSet Set(std::initializer_list<int> groups) {
    EventGroupSet set;
    for (const int g : groups)
        set.set(static_cast<std::size_t>(g));
    return set;
}

// Inclusive on both ends, so Span(1, 13) sets thirteen bits, 1 through 13; with first greater than
// last the loop never runs and the set stays empty.
EventGroupSet Span(int first, int last) {
    EventGroupSet set;
    for (int g = first; g <= last; ++g)
        set.set(static_cast<std::size_t>(g));
    return set;
}

// The set that listed row 1 (code 101) stands for: group 1 and groups 3..13, without group 2.
// Later cases rely on that gap.
const EventGroupSet kAllPreset = Set({1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});

TEST(EventGroups, OfferedOnModels11To14InTableOrder) {
    // Model 12 lies inside 11..14, the only models in this test that list any event groups.
    ScopedCurrentModel current(12);
    std::vector<int> codes;
    // Positions run 1..EventGroupCount(). Codes 101 and 102 are the two preset rows and come
    // first, followed by the single groups 1 and 3..13, fourteen rows in all, with no 2 or 14.
    for (int n = 1; n <= EventGroupCount(); ++n)
        codes.push_back(EventGroupCodeAt(n));
    EXPECT_EQ(codes, (std::vector<int>{101, 102, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    // Positions outside 1..14 give code 0 rather than failing.
    EXPECT_EQ(EventGroupCodeAt(0), 0);
    EXPECT_EQ(EventGroupCodeAt(15), 0);
    // Row 1 carries the kAllPreset set and row 2 carries groups 1, 3 and 5. Rows for single
    // groups, and positions past the end, carry an empty set.
    EXPECT_EQ(EventGroupSetAt(1), kAllPreset);
    EXPECT_EQ(EventGroupSetAt(2), Set({1, 3, 5}));
    EXPECT_TRUE(EventGroupSetAt(3).none());
    EXPECT_TRUE(EventGroupSetAt(15).none());
    // Models on both sides of 11..14 list no groups, so the count is 0.
    for (int model : {5, 10, 15, 17, 20, 21}) {
        ScopedCurrentModel other(static_cast<ModelNumber>(model));
        EXPECT_EQ(EventGroupCount(), 0) << "model " << model;
    }
}

TEST(EventGroups, TextOfACodeComesFromTheFirstOfferedRow) {
    ScopedCurrentModel current(14);
    // The text has the form "name|hint", with the hint's lines separated by carriage returns.
    EXPECT_EQ(text::Cp1251ToUtf8(EventGroupText(11)), "[11] СБРОС|События о сброса:\r- Сброс реле");
    EXPECT_EQ(text::Cp1251ToUtf8(EventGroupText(102)),
              "СТАНДАРТНЫЕ|Стандартныйнабор сообщений, включает сообщения групп:\r"
              "- ТРЕВОЖНЫЕ\r- ВЗЯТИЯ/СНЯТИЯ\r- ПИТАНИЕ");
    EXPECT_EQ(EventGroupText(2), "");   // the fire group is offered nowhere
    EXPECT_EQ(EventGroupText(14), "");  // nor is the radio group
    // This second ScopedCurrentModel switches to model 5, which lists no rows, so even group 1 has
    // no text.
    ScopedCurrentModel without(5);
    EXPECT_EQ(EventGroupText(1), "");
}

TEST(EventGroups, GroupBackgrounds) {
    // Single groups get their own colour. Any code outside 1..14, including the preset code 101,
    // falls back to the window colour.
    const std::pair<int, OptionColour> cases[] = {
        {1, kLightRed},     {2, kLightRed},      {8, kLightRed},       {3, kLightGreen},
        {4, kLightBlue},    {7, kLightBlue},     {9, kLightCyan},      {14, kLightCyan},
        {0, kWindowColour}, {15, kWindowColour}, {101, kWindowColour},
    };
    for (const auto& [code, colour] : cases) {
        EXPECT_EQ(EventGroupBackground(code), colour) << "code " << code;
    }
}

struct SetTextCase {
    ModelNumber model;
    EventGroupSet set;
    const char* text;
};

TEST(EventGroups, EventSetText) {
    // Naming as the cases trace it. An empty set has its own name. A set equal to a preset's set
    // takes that preset's name: row 2 adds its group list, while row 1 gives just "ВСЕ". Any other
    // set gets the custom prefix and a list of the bits from 1 to 16, with consecutive groups
    // collapsed to first-last ({1, 2, 3, 9} gives "1-3,9"). Set({17}) lists nothing and leaves the
    // bare prefix. Model 5 offers no presets, so it names even preset-equal sets as custom.
    const SetTextCase cases[] = {
        {12, {}, "НЕТ СООБЩЕНИЙ"},
        {12, Set({1, 3, 5}), "СТАНДАРТНЫЕ:1,3,5"},
        {12, kAllPreset, "ВСЕ"},
        {12, Set({2}), "ПОЛЬЗОВАТЕЛЬСКИЙ:2"},
        {12, Set({1, 2, 3, 9}), "ПОЛЬЗОВАТЕЛЬСКИЙ:1-3,9"},
        {12, Span(1, 13), "ПОЛЬЗОВАТЕЛЬСКИЙ:1-13"},
        {12, Set({14, 15, 16, 17, 200}), "ПОЛЬЗОВАТЕЛЬСКИЙ:14-16"},  // only 1..16 are listed
        {12, Set({17}), "ПОЛЬЗОВАТЕЛЬСКИЙ:"},
        {5, Set({1, 3, 5}), "ПОЛЬЗОВАТЕЛЬСКИЙ:1,3,5"},  // no presets offered
        {5, kAllPreset, "ПОЛЬЗОВАТЕЛЬСКИЙ:1,3-13"},
    };
    for (const SetTextCase& c : cases) {
        ScopedCurrentModel current(c.model);
        // The failure message shows the last 20 characters of to_string(), which are the lowest 20
        // bits; the substr offset assumes a 256-character string.
        EXPECT_EQ(text::Cp1251ToUtf8(EventSetText(c.set)), c.text)
            << "model " << int{c.model} << ", set " << c.set.to_string().substr(256 - 20);
    }
}

struct SetColourCase {
    ModelNumber model;
    EventGroupSet set;
    OptionColour colour;
};

TEST(EventGroups, EventSetColour) {
    // Colour as the cases trace it. An empty set gets the window colour. A set equal to row 1's
    // preset gets light green on model 12, but on model 5 the same set is judged by its groups.
    // There, any of the groups 1, 2 or 8 makes it light red; otherwise group 3 gives light green.
    // A set made only of 9 and 14 is light cyan; adding 4, or a bit with no colour such as 20,
    // gives light blue. Row 2's set {1, 3, 5} is still judged by its groups and comes out red.
    const SetColourCase cases[] = {
        {12, {}, kWindowColour},
        {12, kAllPreset, kLightGreen},  // the preset decides, not its alarm groups
        {5, kAllPreset, kLightRed},
        {12, Set({1, 3, 5}), kLightRed},
        {12, Set({2}), kLightRed},
        {12, Set({8, 3}), kLightRed},
        {12, Set({3, 4}), kLightGreen},
        {12, Set({9, 14}), kLightCyan},
        {12, Set({9, 4}), kLightBlue},
        {12, Set({4}), kLightBlue},
        {12, Set({9, 20}), kLightBlue},
    };
    for (const SetColourCase& c : cases) {
        ScopedCurrentModel current(c.model);
        EXPECT_EQ(EventSetColour(c.set), c.colour)
            << "model " << int{c.model} << ", set " << c.set.to_string().substr(256 - 20);
    }
}

TEST(EventGroups, SendingModeOfEventSet) {
    struct Case {
        ModelNumber model;
        EventGroupSet set;
        OptionRecord record;
    };
    // Traced results: an empty set gives 0, {4} gives 5, group 1 alone or with 8 gives 1, adding 3
    // gives 3, and {3, 14} gives 2. Span(1, 13) gives 4 on model 12 and 2 on model 20, while
    // Span(1, 14) gives 2 on model 12 and 4 on model 17, so which sets count as complete depends
    // on the model.
    const Case cases[] = {
        {12, {}, 0},           {12, Set({4}), 5},
        {12, Set({3, 4}), 3},  {12, Set({1}), 1},
        {12, Set({8, 4}), 1},  {12, Set({1, 3}), 3},
        {12, Set({3, 14}), 2}, {12, Span(1, 13), 4},
        {12, Span(1, 14), 2},  {17, Span(1, 14), 4},
        {20, Span(1, 13), 2},  {12, kAllPreset, 2},  // the preset "ВСЕ" lacks group 2
    };
    for (const Case& c : cases) {
        ScopedCurrentModel current(c.model);
        EXPECT_EQ(SendingModeOfEventSet(c.set), c.record)
            << "model " << int{c.model} << ", set " << c.set.to_string().substr(256 - 20);
    }
}

}  // namespace
}  // namespace zorvel::model
