/*
 * Satisfies the installer signature that BuildSplashScene registers and leaves the container
 * untouched.
 */
#include "scenes/splash/installers/SplashInstaller.h"

#include "di/Container.h"

void SplashInstaller::InstallBindings(di::Container& container) {
    (void)container;
}
