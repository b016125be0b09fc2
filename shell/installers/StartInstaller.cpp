#include "shell/installers/StartInstaller.h"

#include "di/Container.h"

void StartInstaller::InstallBindings(di::Container& container) {
    (void)container;
}
