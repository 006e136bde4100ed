/*
 * Converts between the three forms of the page's hexadecimal fields: the stored text without
 * separators, the grouped edit text joined by "-", and the edit mask. Grouped is the shared step,
 * inserting separators every groupLength characters. CompletedHexGroups strips separators,
 * truncates, pads blanks and missing digits with "0", and regroups; the other helpers build on
 * these to read, store, clean up or generate texts.
 */
#include "pages/pk4/hex_groups.h"

#include <QRandomGenerator>

#include "files/text_routines.h"
#include "shell/qt_text.h"

namespace zorvel::pages {
namespace {

constexpr char kSeparator = '-';
constexpr char kPad = '0';
constexpr std::string_view kAlphabet = "0123456789ABCDEF";

// Separators after every group but the last.
QString Grouped(const QString& digits, HexGroups groups) {
    QString text;
    for (int i = 0; i < digits.size(); ++i) {
        // E.g. groupLength 4 and "0123456789AB" give "0123-4567-89AB".
        if (i > 0 && i % groups.groupLength == 0) {
            text += QChar(kSeparator);
        }
        text += digits[i];
    }
    return text;
}

}  // namespace

QString HexGroupsMask(HexGroups groups) {
    // In the mask, ">" upper-cases what follows and each "h" takes one optional hexadecimal digit,
    // so kKeyGroups gives eight "hh" groups.
    return ">" + Grouped(QString(groups.digits, 'h'), groups);
}

bool FitsHexGroups(const std::string& stored, HexGroups groups) {
    // An empty text fits; upper and lower case are both accepted.
    return static_cast<int>(stored.size()) <= groups.digits &&
           stored.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos;
}

QString ShownHexGroups(const std::string& stored, HexGroups groups) {
    std::string text = stored;
    files::FormatGroups(text, files::kHexDigits, kSeparator, kPad, groups.groupLength,
                        -groups.digits, true);
    return shell::ToQString(text).toUpper();
}

QString CompletedHexGroups(const QString& text, HexGroups groups) {
    // E.g. with kIdentGroups, "12 4-5678-9" loses its separators to "12 456789", the space becomes
    // "0", and padding to 12 digits gives "1204-5678-9000".
    QString digits = QString(text).remove(QChar(kSeparator)).left(groups.digits);
    digits.replace(' ', QChar(kPad));
    return Grouped(digits.leftJustified(groups.digits, QChar(kPad)).toUpper(), groups);
}

QString HexGroupsOf(const QString& text, HexGroups groups) {
    QString digits;
    for (const QChar c : text.toUpper()) {
        if (kAlphabet.find(static_cast<char>(c.unicode())) != std::string_view::npos &&
            c.unicode() < 0x80) {
            digits += c;
        }
    }
    // Truncating before completion drops the surplus digits; completion removes the separators
    // Grouped just added and pads to full length.
    return CompletedHexGroups(Grouped(digits.left(groups.digits), groups), groups);
}

std::string StoredHexGroups(const QString& text, HexGroups groups) {
    // The separators are removed from the completed text before it is converted to CP1251 for the
    // configuration.
    return shell::ToCp1251(CompletedHexGroups(text, groups).remove(kSeparator));
}

QString RandomHexGroups(HexGroups groups) {
    QString digits;
    for (int i = 0; i < groups.digits; ++i) {
        // bounded(16) draws each digit evenly from the alphabet.
        const auto index = QRandomGenerator::system()->bounded(static_cast<int>(kAlphabet.size()));
        digits += QChar(kAlphabet[static_cast<std::size_t>(index)]);
    }
    return Grouped(digits, groups);
}

}  // namespace zorvel::pages
