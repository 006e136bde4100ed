#pragma once

class QLineEdit;

namespace zorvel::shell {

// Makes the edit an IP address field: four groups of up to three digits joined by ".", shown
// padded with "0" on the left (192.168.001.010). The digits typed into a group are its number,
// whatever it showed before: the first digit starts the group afresh, "." (or ",") ends it and goes
// to the next one, a fourth digit goes on in the next group. Backspace and Delete remove digits
// and step over the dots, a selection loses its digits and keeps the dots, and a pasted dotted
// address ("10.0.0.1", blanks anywhere) replaces the whole address; anything else refused is named
// in a hint. A group is padded when the caret leaves it and when the field loses the focus.
void BindIpAddressInput(QLineEdit& edit);

}  // namespace zorvel::shell
