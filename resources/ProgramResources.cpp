// Registers the program's own resource set before main runs, so every lookup
// (CString::LoadString included) finds it without the application's help.
#include "resources/ProgramResources.h"

#include "platform/Resources.h"

void RegisterProgramResources()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterOwnResourceScript(OwnResourceScriptText());
    RegisterResourcePainters();
}

namespace {
struct StartupRegistration {
    StartupRegistration() { RegisterProgramResources(); }
} g_startupRegistration;
} // namespace
