#pragma once

#include <functional>

#include "model/current_model.h"

// Switching the current model because a file being opened belongs to another one. The desktop
// program hooks the switch to check the model's menu item and store the model in its settings.
namespace zorvel::files {

using ModelSwitchHandler = std::function<void(model::ModelNumber)>;

// Sets the one handler called after each switch (an empty handler: none).
void SetModelSwitchHandler(ModelSwitchHandler handler);

// When m is a device model other than the current one: makes it current and notifies the handler.
void SwitchCurrentModel(model::ModelNumber m);

// Installs a handler for the guard's lifetime and restores the previous one afterwards.
class ScopedModelSwitchHandler {
  public:
    explicit ScopedModelSwitchHandler(ModelSwitchHandler handler);
    ~ScopedModelSwitchHandler();
    ScopedModelSwitchHandler(const ScopedModelSwitchHandler&) = delete;
    ScopedModelSwitchHandler& operator=(const ScopedModelSwitchHandler&) = delete;

  private:
    ModelSwitchHandler saved_;
};

}  // namespace zorvel::files
