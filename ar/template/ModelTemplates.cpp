/*
 * Turns a folder's table of layers, kinds and targets into a catalogue that hands out prefabs by
 * target id. Load reads the table first, collecting the model files it mentions, and then loads
 * each file once. An error in the table gives an empty catalogue that holds only that error, while
 * a broken model file costs just its own template, which is stored as null. ModelDataFor joins a
 * target with its kind and skips templates that failed.
 */
#include "ar/template/ModelTemplates.h"

#include <new>
#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "ar/template/ModelTemplate.h"
#include "ar/template/ModelTemplateError.h"
#include "ar/template/SpecReader.h"
#include "ar/template/TemplateAssets.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/LayerTable.h"

namespace vexo::ar::templates {
namespace {

using ModelType = project::so::ModelData::ModelType;

// Matching is exact, so "card" is refused. The reader is passed in so that the message says which
// kind is wrong; the lookup result is used on the understanding that Fail does not return.
ModelType TypeNamed(const SpecReader& r, const std::string& name) {
    static const std::map<std::string, ModelType> types = {{"Card", ModelType::Card},
                                                           {"Cake", ModelType::Cake},
                                                           {"Page", ModelType::Page},
                                                           {"Box", ModelType::Box}};
    auto it = types.find(name);
    if (it == types.end()) r.Fail(fmt::format("\"type\" is Card, Cake, Page or Box, not \"{}\"", name));
    return it->second;
}

// Starts out null, which Current takes to mean not loaded yet.
struct CurrentCatalogue {
    std::unique_ptr<ModelTemplates> value;
};

}  // namespace

// Returns normally, so Load can note a broken file and go on to the next.
void ModelTemplates::Fail(const std::string& message) {
    base::Log::Error(message);
    _errors.push_back(message);
}

// Loads on first use and keeps the result even if the table failed: later calls return the same
// empty catalogue and do not read the folder again.
ModelTemplates& ModelTemplates::Current() {
    auto& slot = engine::Engine::Current().Static<CurrentCatalogue>().value;
    if (!slot)
        slot = std::make_unique<ModelTemplates>(
            Load(engine::Application::Current().StreamingAssetsPath() / FolderName));
    return *slot;
}

ModelTemplates ModelTemplates::Load(const std::filesystem::path& folder) {
    ModelTemplates c;
    TemplateAssets assets(folder);
    const auto tablePath = folder / TableName;
    const std::string table = tablePath.string();
    // A set, because kinds may share files: two kinds with the same outline load it once.
    std::set<std::string> files;
    try {
        const auto text = base::Files::ReadAllText(tablePath);
        if (!text) throw ModelTemplateError(fmt::format("{}: cannot be read", table));
        const auto json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_discarded()) throw ModelTemplateError(fmt::format("{}: is not JSON", table));
        SpecReader r(json, table);
        // Layers may be left out, unlike kinds and targets. They are defined before any model file
        // is loaded, as those files refer to layers by name, and they stay defined if the table
        // fails further on.
        const auto& layers = r.Raw("layers");
        if (layers.is_object())
            for (auto it = layers.begin(); it != layers.end(); ++it) {
                // Takes 8 but refuses 8.5 and "8".
                if (!it.value().is_number_integer())
                    r.Fail(fmt::format("layer \"{}\" needs a number", it.key()));
                // The outer handler catches only ModelTemplateError, so a refused layer is
                // reported again through the reader, which also adds the table's name.
                try {
                    engine::LayerTable::Current().Define(it.value().get<int>(), it.key());
                } catch (const std::invalid_argument& e) {
                    r.Fail(e.what());
                }
            }
        else if (!layers.is_null())
            r.Fail("\"layers\" is not an object");
        c._holder = r.Text("holder");
        files.insert(c._holder);
        const auto& kinds = r.Raw("kinds");
        if (!kinds.is_object()) r.Fail("needs \"kinds\", an object");
        for (auto it = kinds.begin(); it != kinds.end(); ++it) {
            SpecReader k(it.value(), fmt::format("{}: kind \"{}\"", table, it.key()));
            Kind kind;
            kind.type = TypeNamed(k, k.Text("type"));
            kind.model = k.Text("model");
            kind.showEffect = k.Text("showEffect");
            kind.outline = k.Text("outline");
            kind.regionCapture = k.Text("regionCapture");
            k.Done();
            files.insert({kind.model, kind.showEffect, kind.outline, kind.regionCapture});
            c._kinds[it.key()] = kind;
        }
        const auto& targets = r.Raw("targets");
        if (!targets.is_array()) r.Fail("needs \"targets\", a list");
        for (const auto& t : targets) {
            // This first reader serves only to learn the id; from then on `entry` can name the
            // target in its messages.
            SpecReader e(t, fmt::format("{}: a target", table));
            const std::string id = e.Text("id");
            SpecReader entry(t, fmt::format("{}: target \"{}\"", table, id));
            entry.Text("id");
            Target target;
            target.kind = entry.Text("kind");
            // Kinds must be read before targets for this check, which lets ModelDataFor look up a
            // target's kind without a miss.
            if (!c._kinds.contains(target.kind)) entry.Fail(fmt::format("names no kind \"{}\"", target.kind));
            if (entry.Has("animator"))
                target.animator = assets.Controller(entry.Raw("animator"), entry.Where());
            entry.Done();
            if (!c._targets.emplace(id, target).second) entry.Fail("is listed twice");
            // Keeps the ids in the order the table lists them.
            c._targetIds.push_back(id);
        }
        r.Done();
    } catch (const ModelTemplateError& e) {
        // By now c may be half filled, so a fresh catalogue is returned in its place.
        ModelTemplates empty;
        empty.Fail(e.what());
        return empty;
    }
    for (const auto& file : files) {
        try {
            auto t = ModelTemplate::Load(file, assets);
            // Only the catalogue knows which targets exist, so this cannot be checked while the
            // model file is read. A template that fails here is dropped like an unreadable one.
            for (const auto& id : t->TextureIds())
                if (!c._targets.contains(id))
                    throw ModelTemplateError(
                        fmt::format("{}: a textured part shows target \"{}\", which {} does not have", file,
                                    id, TableName));
            c._templates[file] = std::move(t);
        } catch (const ModelTemplateError& e) {
            c.Fail(e.what());
            c._templates[file] = nullptr;
        } catch (const std::length_error& e) {
            // A damaged model that asks for more than can be held fails as any other damage.
            c.Fail(fmt::format("{}: asks for more than memory can hold ({})", file, e.what()));
            c._templates[file] = nullptr;
        } catch (const std::bad_alloc&) {
            c.Fail(fmt::format("{}: asks for more than memory can hold", file));
            c._templates[file] = nullptr;
        }
    }
    return c;
}

// Null means either that the table never mentions the file or that it failed to load; Errors
// recorded by Load tell the second case.
std::shared_ptr<const ModelTemplate> ModelTemplates::Find(const std::string& file) const {
    auto it = _templates.find(file);
    return it == _templates.end() ? nullptr : it->second;
}

// Looks up by name without extension, "page" for "page.json", and passes over failed files. If two
// files share a name, the first one met wins; no match gives an empty prefab.
engine::Prefab ModelTemplates::Template(const std::string& name) const {
    for (const auto& [file, t] : _templates)
        if (t && t->Name() == name) return t->MakePrefab();
    return {};
}

engine::Prefab ModelTemplates::Holder() const {
    auto t = Find(_holder);
    return t ? t->MakePrefab() : engine::Prefab();
}

// Throws std::out_of_range for an id that is not in the table. A prefab whose template is null is
// left at its default.
project::so::ModelData ModelTemplates::ModelDataFor(const std::string& id) const {
    const Target& target = _targets.at(id);
    const Kind& kind = _kinds.at(target.kind);
    project::so::ModelData data;
    data.id = id;
    data.type = kind.type;
    // Only the model is given the id and animator, so two targets of one kind share a template yet
    // each shows its own colouring.
    if (auto t = Find(kind.model)) data.modelPrefab = t->MakePrefab(id, target.animator);
    if (auto t = Find(kind.showEffect)) data.showEffectPrefab = t->MakePrefab();
    if (auto t = Find(kind.outline)) data.imageTargetBoundsPrefab = t->MakePrefab();
    if (auto t = Find(kind.regionCapture)) data.regionCapturePrefab = t->MakePrefab();
    return data;
}

}  // namespace vexo::ar::templates
