/*
 * Binds nothing; BuildHomeScene still adds it as the second installer.
 */
#include "scenes/home/installers/HomeSettingsInstaller.h"

#include "di/Container.h"

void HomeSettingsInstaller::InstallBindings(di::Container& container) {
    (void)container;
}
