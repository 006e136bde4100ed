#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <stdexcept>

namespace zorvel::testing {

// The control of that name under the root; a missing one fails the test and ends its step.
template <typename T>
T& FindControl(QWidget& root, const char* name) {
    T* widget = root.findChild<T*>(name);
    if (widget == nullptr) {
        ADD_FAILURE() << "no control " << name;
        throw std::runtime_error(name);
    }
    return *widget;
}

}  // namespace zorvel::testing
