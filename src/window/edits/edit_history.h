#pragma once

#include "window/shell_kit.h"

#include <QString>
#include <cstddef>
#include <string>
#include <vector>

namespace zorvel::window {

// The states of the configuration on the pages as the texts a save would write, from the one
// opened (or made by default) through every edit, with the one last opened or saved kept apart.
// Undo and redo move between the states; a new edit after an undo drops the states ahead.
class EditHistory {
  public:
    // The oldest states go once there are more than this.
    static constexpr std::size_t kMaxSteps = 200;

    // Starts over with text as the only state, opened or saved as it is.
    void Reset(std::string text);
    // A new state reached by an edit of what label names; false (and nothing kept) when the text
    // is the current one.
    bool Record(std::string text, QString label);
    // The current state counts as saved.
    void MarkSaved() { saved_ = Current(); }

    const std::string& Current() const { return states_[current_].text; }
    const std::string& Saved() const { return saved_; }
    bool Modified() const { return Current() != saved_; }

    bool CanUndo() const { return current_ > 0; }
    bool CanRedo() const { return current_ + 1 < states_.size(); }
    // What the edit that undo or redo would take back or make again changed.
    const QString& UndoLabel() const;
    const QString& RedoLabel() const;
    // Steps back or forward and gives the text now current; no step when there is none.
    const std::string& Undo();
    const std::string& Redo();

  private:
    struct State {
        std::string text;
        QString label;  // the edit that led here; empty for the first state
    };
    std::vector<State> states_{State{}};
    std::size_t current_ = 0;
    std::string saved_;
};

}  // namespace zorvel::window
