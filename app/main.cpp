#include "app/focusstackcommand.h"
#include "app/startup.h"

int main(int argc, char *argv[])
{
    // Commands for scripts run before any window is built, and need no
    // display.
    if (FocusStackCommand::isRequested(argc, argv))
        return FocusStackCommand::run(argc, argv);
    return runApplication(argc, argv);
}
