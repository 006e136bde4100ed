/*
 * Keeps the undo list as whole texts and the saved text as a separate copy, so trimming old states
 * never changes whether the configuration counts as modified.
 */
#include "window/edits/edit_history.h"

namespace zorvel::window {
namespace {

const QString kNoLabel;

}  // namespace

void EditHistory::Reset(std::string text) {
    states_.assign(1, State{std::move(text), {}});
    current_ = 0;
    saved_ = Current();
}

bool EditHistory::Record(std::string text, QString label) {
    if (text == Current()) {
        return false;
    }
    // Drops the states ahead of the current one, so redo is lost after a new edit.
    states_.resize(current_ + 1);
    states_.push_back({std::move(text), std::move(label)});
    // Example: with 201 states at index 200, a record makes 202, the oldest goes, and current_ is
    // again 200.
    if (states_.size() > kMaxSteps + 1) {
        states_.erase(states_.begin());
    }
    current_ = states_.size() - 1;
    return true;
}

const QString& EditHistory::UndoLabel() const {
    return CanUndo() ? states_[current_].label : kNoLabel;
}

const QString& EditHistory::RedoLabel() const {
    return CanRedo() ? states_[current_ + 1].label : kNoLabel;
}

const std::string& EditHistory::Undo() {
    if (CanUndo()) {
        --current_;
    }
    return Current();
}

const std::string& EditHistory::Redo() {
    if (CanRedo()) {
        ++current_;
    }
    return Current();
}

}  // namespace zorvel::window
