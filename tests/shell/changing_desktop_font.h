// A desktop whose font a test changes while the program runs, as a user does in the
// desktop's settings: a platform theme of its own (QT_QPA_PLATFORMTHEME=changing-font) with
// one font, which setDesktopFont changes before it tells the application of the change, as
// a desktop tells it of any new setting.
#pragma once

class QFont;

void setDesktopFont(const QFont& font);
