#pragma once

#include <string>

// The parameter key reference: the schema of the current model as a text for people who write
// firmware and configuration files by hand.
namespace zorvel::files {

// The reference of CurrentModel(): CP1251, every line ended by CR LF.
std::string KeyReferenceText();

// The file name of the reference of CurrentModel(): its menu text without "/", then ".txt".
std::string KeyReferenceFileName();

}  // namespace zorvel::files
