/*
 * Looks up the translated default book name once, at construction, so a later language change does
 * not alter it.
 */
#include "shell/project/model/ProjectModel.h"

#include "base/Log.h"
#include "l10n/LocalizationManager.h"

namespace vexo::project::model {

ProjectModel::ProjectModel(std::shared_ptr<Settings> settings)
    : _settings(std::move(settings)),
      _defaultBookName(l10n::LocalizationManager::Instance().GetTermTranslation("app/name")) {
    base::Log::Info(_defaultBookName);
}

}  // namespace vexo::project::model
