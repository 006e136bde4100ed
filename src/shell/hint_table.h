#pragma once

#include <cstdint>
#include <span>

class QWidget;

// The numbered help texts bound to controls. Numbers are grouped by where they are used: 1 the key
// dialog, 10..19 the main window, 100.. and up one hundred per page, 2000.. the settings dialog.
namespace zorvel::shell {

struct R_HELP_Type {
    std::int32_t Number;
    const char* Text;  // UTF-8; "\r" separates lines
};

// The main window's own entries.
std::span<const R_HELP_Type> HelpTable();

// Adds a page's or window's entries to the lookup; adding the same table again does nothing.
void AddHelpTable(std::span<const R_HELP_Type> table);

// The text of the first entry with the number (the main window's entries, then the added tables in
// the order they were added), or nullptr.
const char* FindHelp(std::int32_t number);

// Binds the control to the hint: its tooltip becomes the entry's text and its help context the
// number. A number missing from the table leaves the control as it was.
void SetHelp(QWidget& control, std::int32_t number);

// The number SetHelp bound to the control, or 0.
std::int32_t HelpContext(const QWidget& control);

}  // namespace zorvel::shell
