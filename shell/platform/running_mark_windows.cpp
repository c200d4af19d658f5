#include "shell/platform/running_mark.h"

#include <windows.h>

#include <sddl.h>

void markRunning()
{
    // Everyone may open the mark to wait on it, and nothing more: so a copy started by another
    // user shares the first one's mark instead of being refused it, and an installer run as
    // an administrator from another session still finds it.
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(A;;0x00100000;;;WD)", SDDL_REVISION_1,
                                                         &descriptor, nullptr);
    SECURITY_ATTRIBUTES attributes = {sizeof attributes, descriptor, FALSE};
    // Never closed: it goes when the process ends, however it ends.
    CreateMutexExW(descriptor ? &attributes : nullptr, L"Global\\ru.gekalka.Gekalka", 0,
                   SYNCHRONIZE);
    LocalFree(descriptor);
}
