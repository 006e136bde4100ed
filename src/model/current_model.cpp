/*
 * Holds the process-wide current model; values outside 1..24 are dropped, so the stored number
 * always names a device model.
 */
#include "model/current_model.h"

namespace zorvel::model {
namespace {
ModelNumber current = kDefaultModel;
}

ModelNumber CurrentModel() {
    return current;
}

void SetCurrentModel(ModelNumber m) {
    if (m >= kFirstModel && m <= kLastModel)
        current = m;
}

}  // namespace zorvel::model
