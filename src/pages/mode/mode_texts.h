#pragma once

#include <QStringList>

// The model-dependent captions and lists of the page "Режимы", for the current model.
namespace zorvel::pages::mode_texts {

QString UnlockModeCaption();
QString LockNoIPCaption();
// The hint number of the "arming without a link" box.
int LockNoIPHint();
QStringList MasterChannelItems();
QStringList RuleSmsItems();

}  // namespace zorvel::pages::mode_texts
