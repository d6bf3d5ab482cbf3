// The setup program's start: the application object and the wizard form.
#include <windows.h>

#include "application.h"
#include "power_arc_modules.h"
#include "wizard_form.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    using kovrin::ui::Application;

    // The decoders' module table must exist before any form can decode.
    kovrin::InitPowerArcModules();
    Application.Initialize();
    Application.SetTitle("Kovrin Setup");
    Application.CreateForm(kovrin::setup::Form1);
    Application.Run();
    kovrin::DonePowerArcModules();
    return 0;
}
