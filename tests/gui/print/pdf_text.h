#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

namespace zorvel::window::testing {

// The text of a PDF file as pdftotext reads it, pages separated by form feeds.
inline QString PdfText(const QString& path) {
    QProcess process;
    process.start("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << path.toStdString() << ": "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The number of pages of the text of PdfText.
inline int PageCount(const QString& text) {
    return static_cast<int>(text.trimmed().count('\f')) + 1;
}

// The document title that pdfinfo reads.
inline QString PdfTitle(const QString& path) {
    QProcess process;
    process.start("pdfinfo", {"-enc", "UTF-8", path});
    process.waitForFinished(60000);
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
        if (line.startsWith("Title:")) {
            return line.mid(6).trimmed();
        }
    }
    return {};
}

}  // namespace zorvel::window::testing
