#pragma once

#include <functional>

class QLineEdit;

// What the editors take from the program around them. The desktop program wires these at
// start-up; until then hints count as shown, no application switch exists and edits take any text.
namespace zorvel::editors {

// The character classes of the masked-edit popups, each the set of one of the main window's
// input filter pairs.
enum class EditCharClass {
    Digit,  // the EditDigital_ pair
    Text,   // the EditText_ pair
    Phone,  // the EditPhoneNumber_ pair
    Hex,    // the EditHex_ pair
};

struct EditorHooks {
    // The "HideHint" setting.
    std::function<bool()> hideHint;
    // Switches the application's hint display on or off.
    std::function<void(bool shown)> setHintsShown;
    // Binds the key press and change filter of a character class to an edit.
    std::function<void(QLineEdit& edit, EditCharClass chars)> bindInputFilter;
};

const EditorHooks& Hooks();
void SetEditorHooks(EditorHooks hooks);

// Installs hooks for a test and restores the previous ones on destruction.
class ScopedEditorHooks {
  public:
    explicit ScopedEditorHooks(EditorHooks hooks);
    ~ScopedEditorHooks();
    ScopedEditorHooks(const ScopedEditorHooks&) = delete;
    ScopedEditorHooks& operator=(const ScopedEditorHooks&) = delete;

  private:
    EditorHooks saved_;
};

bool HideHint();
void SetHintsShown(bool shown);

}  // namespace zorvel::editors
