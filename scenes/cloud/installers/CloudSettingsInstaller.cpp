/*
 * Binds nothing; the cast to void marks the parameter as deliberately unused.
 */
#include "scenes/cloud/installers/CloudSettingsInstaller.h"

#include "di/Container.h"

void CloudSettingsInstaller::InstallBindings(di::Container& container) {
    (void)container;
}
