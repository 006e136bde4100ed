#pragma once

#include <string_view>

#include "files/lexer.h"
#include "model/com_device.h"
#include "model/com_device_config.h"
#include "model/current_model.h"

// The reader of configuration texts: one parameter instance per line, "key", index, "-",
// parameter 1, optionally "." and parameter 2, optionally ";" and a comment. Bad lines never stop
// reading: they are skipped, unreadable parameters keep their defaults and out-of-range numbers
// are replaced by defaults.
namespace zorvel::files {

// The first schema row for the model whose key starts the lexeme's text, followed by nothing or a
// digit; -1 when none. The Latin letters of the text match whatever their case.
int FindKey(const TLexema& lexeme, model::ModelNumber model);

// The index written after the row's key: IndexMin when the row has no index or none is written;
// -1 for other characters or a value outside IndexMin..|IndexMax|.
int ParseIndex(const TLexema& lexeme, int row);

// Whether a text value of the type ("STR" or "STR+") written with the character in it reads back
// with it: a "STR" value ends at "." and ";", either ends with its line. Blanks at its ends are
// trimmed on reading whatever stands between them.
bool TextValueCarries(model::ValueType type, unsigned char c);

// Reads the whole text of the pipe into the configuration, which the caller has rebuilt.
// model kCurrentOrNoModel means CurrentModel(); kDetectionModel reads the detection keys only.
// A line is read into the instance its index names; scratch takes the lines whose index names none.
void ReadConfigText(model::T_ComDevice& scratch, TLexPipe& pipe, model::T_ComDevice_Config& config,
                    model::ModelNumber model);

// Whether reading the text as the model stores at least one line: false for a file that is no
// configuration at all (random bytes, another program's text).
bool HoldsConfigLine(std::string_view text, model::ModelNumber model);

}  // namespace zorvel::files
