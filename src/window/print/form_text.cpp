/*
 * Text helpers for the print form: conversion from UTF-8 to CP1251, quoting, the grouped device
 * identifier, and choosing a text by number.
 */
#include "window/print/form_text.h"

#include "files/text_routines.h"
#include "model/commands.h"
#include "text/cp1251.h"

namespace zorvel::window::print {

std::string Cp(std::string_view utf8) {
    return text::Utf8ToCp1251(utf8);
}

std::string Quoted(const std::string& text) {
    return '"' + text + '"';
}

std::string FormIdentifier(const model::T_ComDevice_Config& config) {
    std::string identifier = config.ParamText(model::cmd::gi, 0, 1);
    // Twelve "0" keep the printed identifier in its grouped shape when none is stored.
    if (identifier.empty()) {
        identifier = std::string(12, '0');
    }
    files::FormatGroups(identifier, files::kHexDigits, '-', '0', 4, -12, true);
    return identifier;
}

std::string Choice(int v, std::initializer_list<std::string_view> texts,
                   std::string_view fallback) {
    if (v >= 0 && v < static_cast<int>(texts.size())) {
        return Cp(texts.begin()[v]);
    }
    return Cp(fallback);
}

}  // namespace zorvel::window::print
