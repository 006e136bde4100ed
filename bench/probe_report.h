// What the probes report to the start-up benchmark on their standard output.
#pragma once

#include <QFile>
#include <QTextStream>
#include <ctime>

// Kilobytes resident ("VmRSS" of /proc/self/status); 0 where the system does not tell.
inline long ResidentKilobytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return 0;
    }
    QTextStream in(&status);
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
        if (line.startsWith("VmRSS:")) {
            return line.section(':', 1).trimmed().section(' ', 0, 0).toLong();
        }
    }
    return 0;
}

inline void PrintResidentKilobytes() {
    QTextStream(stdout) << "resident_kb " << ResidentKilobytes() << Qt::endl;
}

// The processor time the process has used so far, in milliseconds.
inline void PrintCpuMilliseconds() {
    QTextStream(stdout) << "cpu_ms " << 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC
                        << Qt::endl;
}
