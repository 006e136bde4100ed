#pragma once

#include <QString>
#include <string>

// The identifier and channel key texts of the page "IP/UDP": hexadecimal digits in groups joined
// by "-" in the edits (0123-4567-89AB), without separators in the configuration.
namespace zorvel::pages {

struct HexGroups {
    int groupLength;
    int digits;
};

inline constexpr HexGroups kIdentGroups{4, 12};
inline constexpr HexGroups kKeyGroups{2, 16};

// The edit mask: upper-case hexadecimal digits in their groups.
QString HexGroupsMask(HexGroups groups);

// The stored text fits the edit's groups: hexadecimal digits, no more than the groups hold.
bool FitsHexGroups(const std::string& stored, HexGroups groups);

// A stored text as the edit shows it: padded on the left with "0", its first digits only.
QString ShownHexGroups(const std::string& stored, HexGroups groups);

// An edit's text, its blank positions as spaces, completed as leaving the edit completes it: the
// digits position by position, "0" for a blank or missing one, exactly groups.digits of them.
QString CompletedHexGroups(const QString& text, HexGroups groups);

// The hexadecimal digits of a text, upper-case, in its groups: what an edit that showed a stored
// text as it is takes on when the user edits it.
QString HexGroupsOf(const QString& text, HexGroups groups);

// The stored form of an edit's text: the completed text without separators.
std::string StoredHexGroups(const QString& text, HexGroups groups);

// A text of uniformly random hexadecimal digits from the system's cryptographic generator, in
// its groups.
QString RandomHexGroups(HexGroups groups);

}  // namespace zorvel::pages
