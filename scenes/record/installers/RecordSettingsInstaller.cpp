/*
 * Binds nothing; the cast only keeps the parameter from counting as unused.
 */
#include "scenes/record/installers/RecordSettingsInstaller.h"

#include "di/Container.h"

void RecordSettingsInstaller::InstallBindings(di::Container& container) {
    (void)container;
}
