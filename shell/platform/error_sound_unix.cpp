#include "shell/platform/error_sound.h"

// The desktop's own boxes make no sound of their own either.
void showWithErrorSound(QWidget&, const std::function<void()>& show)
{
    show();
}
