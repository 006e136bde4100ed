/*
 * Keeps one switch handler in a function-local static shared by all callers. SwitchCurrentModel
 * sets the model before calling the handler, and the scoped guard swaps its handler in and the
 * saved one back.
 */
#include "files/model_switch.h"

#include <utility>

namespace zorvel::files {
namespace {

ModelSwitchHandler& Handler() {
    static ModelSwitchHandler handler;
    return handler;
}

}  // namespace

void SetModelSwitchHandler(ModelSwitchHandler handler) {
    Handler() = std::move(handler);
}

void SwitchCurrentModel(model::ModelNumber m) {
    if (m < model::kFirstModel || m > model::kLastModel || m == model::CurrentModel())
        return;
    model::SetCurrentModel(m);
    if (Handler())
        Handler()(m);
}

ScopedModelSwitchHandler::ScopedModelSwitchHandler(ModelSwitchHandler handler)
    : saved_(std::exchange(Handler(), std::move(handler))) {}

ScopedModelSwitchHandler::~ScopedModelSwitchHandler() {
    Handler() = std::move(saved_);
}

}  // namespace zorvel::files
