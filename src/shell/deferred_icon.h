#pragma once

#include <QIcon>
#include <functional>

namespace zorvel::shell {

// An icon that is read only when it is first drawn or measured: reading an icon's file makes Qt
// load every image plugin, which start-up need not wait for.
QIcon DeferredIcon(std::function<QIcon()> read);

}  // namespace zorvel::shell
