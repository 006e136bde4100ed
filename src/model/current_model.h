#pragma once

#include <cstdint>

namespace zorvel::model {

using ModelNumber = std::uint8_t;

inline constexpr ModelNumber kFirstModel = 1;
inline constexpr ModelNumber kLastModel = 24;
inline constexpr ModelNumber kDefaultModel = 12;
// In lookups: the current model; as a detection result: no model recognised.
inline constexpr ModelNumber kCurrentOrNoModel = 25;
// The set of schema rows active while a file's model is being detected.
inline constexpr ModelNumber kDetectionModel = 26;

// The model the pages show; process-wide, starts at kDefaultModel.
ModelNumber CurrentModel();

// Stores m when it is a device model (1..24); any other value is ignored.
void SetCurrentModel(ModelNumber m);

// Restores the current model on destruction, so tests never depend on their order.
class ScopedCurrentModel {
  public:
    explicit ScopedCurrentModel(ModelNumber m) : saved_(CurrentModel()) { SetCurrentModel(m); }
    ~ScopedCurrentModel() { SetCurrentModel(saved_); }
    ScopedCurrentModel(const ScopedCurrentModel&) = delete;
    ScopedCurrentModel& operator=(const ScopedCurrentModel&) = delete;

  private:
    ModelNumber saved_;
};

}  // namespace zorvel::model
