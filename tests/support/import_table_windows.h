// A Windows function the test program calls, pointed at a stand-in of the test's own: where
// Wine answers otherwise than Windows, or shows what a check needs to read.
#pragma once

// The entry of the program's own import table through which it calls FUNCTION of DLL, where
// the loader put the function's address; none where the program does not import it by name.
// Qt is linked in statically: its calls go through that entry too.
void** importEntry(const char* dll, const char* function);

// Puts address in the entry, and returns the one that was there; none, and the entry left as
// it was, where its page cannot be made writable.
void* replaceImport(void** entry, void* address);
