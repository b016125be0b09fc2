/*
 * Binds nothing; the cast only marks the parameter as used.
 */
#include "scenes/start/installers/StartSettingsInstaller.h"

#include "di/Container.h"

void StartSettingsInstaller::InstallBindings(di::Container& container) {
    (void)container;
}
