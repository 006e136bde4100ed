/*
 * Holds one EditorHooks set in a function-local static; ScopedEditorHooks copies it and restores
 * that copy on destruction.
 */
#include "editors/editor_hooks.h"

#include <utility>

namespace zorvel::editors {
namespace {

EditorHooks& Current() {
    static EditorHooks hooks;
    return hooks;
}

}  // namespace

const EditorHooks& Hooks() {
    return Current();
}

void SetEditorHooks(EditorHooks hooks) {
    Current() = std::move(hooks);
}

ScopedEditorHooks::ScopedEditorHooks(EditorHooks hooks) : saved_(Current()) {
    SetEditorHooks(std::move(hooks));
}

ScopedEditorHooks::~ScopedEditorHooks() {
    SetEditorHooks(std::move(saved_));
}

bool HideHint() {
    // An unset hideHint counts as false, so hints stay shown.
    return Hooks().hideHint && Hooks().hideHint();
}

void SetHintsShown(bool shown) {
    if (Hooks().setHintsShown) {
        Hooks().setHintsShown(shown);
    }
}

}  // namespace zorvel::editors
