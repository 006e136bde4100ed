#pragma once

#include <QString>

namespace zorvel::platform {

// Asks the system to forget what it caches of the file's data, so that the next read comes from
// the storage device itself. Only data already flushed is dropped; where the system offers no
// such request the cache stays. Returns false when the system reports a failure.
bool DropCachedData(const QString& path);

}  // namespace zorvel::platform
