/*
 * Makes the list entry of an encrypted file from its plain header alone. The family line must map
 * to a model of the current model's family. The name and identifier bytes that follow it are taken
 * as they are, and the identifier is then grouped with dashes.
 */
#include "files/crypto_list_entry.h"

#include "files/crypto_file_head.h"
#include "files/crypto_format.h"
#include "files/text_routines.h"
#include "model/device_models.h"
#include "text/cp1251.h"

namespace zorvel::files {
namespace {

std::string UpperFamily(model::ModelNumber m) {
    return text::UpperCp1251(text::Trim(model::DeviceModel(m).Family));
}

// The family line names the family of the current model (the alias counts as its family).
bool IsCurrentFamily(std::string_view family) {
    // A family line that maps to no model in kFirstModel..kLastModel never matches. Otherwise the
    // two models' families are compared trimmed and upper-cased, so two models that share a family
    // match.
    const model::ModelNumber m = model::FamilyToModel(family);
    return m >= model::kFirstModel && m <= model::kLastModel &&
           UpperFamily(m) == UpperFamily(model::CurrentModel());
}

}  // namespace

CryptoListEntry CryptoListEntryOf(std::string_view head) {
    const CryptoHeader header = ReadCryptoHeader(head);
    const std::size_t follow = head.size() - header.nameStart;
    // At least one byte must follow the 22 header bytes. Only 100 bytes are read, so a family line
    // whose line ends reach past byte 77 also gives an empty entry.
    if (!IsCurrentFamily(header.family) || follow <= kCryptoNameLength + kCryptoIdentifierLength) {
        return {};
    }
    CryptoListEntry entry{
        std::string(head.substr(header.nameStart, kCryptoNameLength)),
        std::string(head.substr(header.nameStart + kCryptoNameLength, kCryptoIdentifierLength))};
    FormatGroups(entry.identifier, kHexDigits, '-', '0', 4, -12, true);
    return entry;
}

CryptoListEntry ReadCryptoListEntry(const std::string& path) {
    return CryptoListEntryOf(ReadFileHead(path, kCryptoListReadLimit));
}

}  // namespace zorvel::files
