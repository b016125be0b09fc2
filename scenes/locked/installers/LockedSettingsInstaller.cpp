/*
 * Binds nothing; the cast only marks the parameter as deliberately unused.
 */
#include "scenes/locked/installers/LockedSettingsInstaller.h"

#include "di/Container.h"

void LockedSettingsInstaller::InstallBindings(di::Container& container) {
    (void)container;
}
