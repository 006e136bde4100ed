#pragma once

#include <QString>

namespace zorvel::platform {

// Forces the file's data, and the folder entry that names it, out to the storage device, so that
// a device unplugged at once keeps the file. Returns false when the system reports a failure.
bool FlushToDisk(const QString& path);

}  // namespace zorvel::platform
