// The mark by which the installer and the uninstaller know that the calculator runs.
#pragma once

// Marks, for as long as the process lives, that the calculator runs. On Windows, which lets
// no installer replace or remove the file of a running program, the mark is a mutex named
// "Global\ru.gekalka.Gekalka" that every copy, of any user in any session, holds open; the
// installer and the uninstaller look for it before they touch the installed files and ask
// for the calculator to be closed. A Unix package manager replaces a running program's file
// freely, and this does nothing.
void markRunning();
