#pragma once

class QLabel;

namespace zorvel::shell {

// The width of a label's text in its font. The pages place their rows again at every build:
// each text is measured once per font, again after the available fonts change.
int LabelTextWidth(const QLabel& label);

}  // namespace zorvel::shell
