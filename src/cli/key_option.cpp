/*
 * Takes the key for encrypted files out of the argument list and converts it from UTF-8 to CP1251.
 * The key is either given inline with --key, or read with --key-file from the first line of a file
 * or of standard input. A failure carries an exit status and a message that names the option or
 * the file, never the key.
 */
#include "cli/key_option.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

#include "cli/cli_command.h"
#include "text/cp1251.h"

namespace zorvel::cli {
namespace {

// The first line of a stream without its LF or CR LF; nothing when the stream cannot be read.
std::optional<std::string> FirstLine(std::istream& in) {
    std::string line;
    // getline also fails at the end of an empty input, so an empty stream gives an empty key,
    // while a real read error gives nothing.
    if (!std::getline(in, line) && !in.eof()) {
        return std::nullopt;
    }
    // Drops the CR, so a key file with CR LF line ends gives the same key as one with LF.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

KeyOption ReadKeyFile(const std::string& path) {
    std::optional<std::string> line;
    if (path == "-") {
        line = FirstLine(std::cin);
    } else {
        errno = 0;
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            return {
                std::nullopt, kExitNoInput,
                "key file " + path + ": " + (errno != 0 ? std::strerror(errno) : "cannot open")};
        }
        line = FirstLine(file);
    }
    if (!line) {
        return {std::nullopt, kExitNoInput, "key file " + path + ": cannot be read"};
    }
    return {text::Utf8ToCp1251(*line), kExitOk, {}};
}

}  // namespace

KeyOption TakeKeyOption(std::vector<std::string>& args) {
    KeyOption result;
    for (auto at = args.begin(); at != args.end();) {
        const bool isKey = *at == "--key";
        if (!isKey && *at != "--key-file") {
            ++at;
            continue;
        }
        // A second key option of either kind is refused, even when the first one came from the
        // other option.
        if (result.key) {
            return {std::nullopt, kExitUsage, "give one key: --key or --key-file, once"};
        }
        if (at + 1 == args.end()) {
            return {std::nullopt, kExitUsage, *at + " needs a value"};
        }
        if (isKey) {
            result.key = text::Utf8ToCp1251(*(at + 1));
        } else {
            result = ReadKeyFile(*(at + 1));
            if (result.status != kExitOk) {
                return result;
            }
        }
        // Both the option and its value are removed, and erase returns the position after them, so
        // the scan goes on without skipping an argument.
        at = args.erase(at, at + 2);
    }
    return result;
}

}  // namespace zorvel::cli
