/*
 * Links the behaviours found on the same object, so that a click leads to the "Play" trigger, and
 * loads stored pictures as textures. Awake looks the behaviours up and Start subscribes to the
 * click one, so Awake has to run first.
 */
#include "ar/common/model/ModelBehaviour.h"

#include "ar/common/model/IAnimationEventBehaviour.h"
#include "ar/common/model/IClickBehaviour.h"
#include "ar/common/model/IColoringBehaviour.h"
#include "ar/common/model/IEscapeBehaviour.h"
#include "base/Log.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "media/helper/MediaDecoder.h"
#include "web/EngineWebClient.h"

namespace vexo::common::model {

void ModelBehaviour::Awake() {
    _coloringBehaviour = GameObject().GetComponent<IColoringBehaviour>();
    _escapeBehaviour = GameObject().GetComponent<IEscapeBehaviour>();
    _clickBehaviour = GameObject().GetComponent<IClickBehaviour>();
    _animationEventBehaviour = GameObject().GetComponent<IAnimationEventBehaviour>();
}

void ModelBehaviour::Start() {
    // A model without a click behaviour is left unsubscribed, and _click stays an empty
    // disposable.
    if (!_clickBehaviour) return;
    engine::Ref<ModelBehaviour> self(this);
    _click = _clickBehaviour->OnClick().Subscribe([self](const rx::Unit&) {
        auto* me = self.Get();
        // The animation behaviour is tested at each click, so a model that has none ignores
        // clicks.
        if (me && me->_animationEventBehaviour) me->_animationEventBehaviour->SetTrigger("Play");
    });
}

tasks::Task<std::shared_ptr<engine::Texture2D>> ModelBehaviour::FindColoringTexture(std::string id) {
    const std::filesystem::path path =
        engine::Application::Current().PersistentDataPath() / "Coloring" / (id + ".png");
    base::Log::Info("FindColoringTexture: " + path.string());
    auto send = web::EngineWebClient::Current().Send(web::Request::Get(path.string()));
    web::Response response = co_await std::move(send);
    if (!response.IsSuccess()) co_return nullptr;
    // The body is moved into the decoder, so the response must not be read after this. The id that
    // named the file is also handed to the decoder.
    auto decode = helper::MediaDecoder::DecodeTexture(std::move(response.body), id);
    std::shared_ptr<engine::Texture2D> texture = co_await std::move(decode);
    co_return texture;
}

}  // namespace vexo::common::model
