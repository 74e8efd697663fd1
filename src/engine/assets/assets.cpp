/*
 * Turns content keys into shared, loaded objects: templates become inert node trees, records
 * become typed values read from JSON, and some kinds load themselves. A request makes its key
 * canonical, looks in the maps of the `Library` service, and reads the document only on a miss.
 * Templates and records are entered in those maps before their fields are read. `FileLinks` sends
 * the references met while reading back through the same functions, so a circle of references
 * finds the entry already there instead of loading without end. Records and self-loaded assets can
 * be dropped once the library is their only holder, while templates stay until `ReleaseAll`.
 */
#include "engine/assets/assets.h"

#include <typeindex>

#include "engine/assets/content_files.h"
#include "engine/assets/template_builder.h"
#include "engine/core/codecs.h"
#include "engine/core/guard.h"
#include "engine/core/services.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

struct LoadedRecord {
    const TypeInfo* Type;
    std::shared_ptr<void> Record;
};

struct Library {
    ContentFiles Files;
    std::map<std::string, Owned<SceneObject>> Templates;
    std::map<std::string, LoadedRecord> Records;
    // The type is part of the key because one content key may be loaded as several self-loading
    // types, each with its own object.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> SelfLoaded;
    std::vector<Assets::ReadObserver> Observers;
};

ContentFiles& Files() {
    return Service<Library>().Files;
}

/// The links of one file. "@Path" starts at the file's own root and "Key" at another template's; either may end in
/// ":Type" or ":Type#2" to choose among a node's components.
class FileLinks final : public ILinks {
public:
    // Set only for templates, once their tree is built. While it is null, as it is for a record,
    // any "@" reference fails with "there is no node".
    Ref<SceneObject> Root;

    std::shared_ptr<void> Asset(std::string_view key, const AssetKind& kind) override {
        return Assets::Load(key, kind);
    }

    void RequireAsset(std::string_view key) override {
        if (!Assets::Exists(key)) throw DataError(fmt::format("there is no asset \"{}\"", key));
    }

    // Without a label, the node itself is offered first and then its components in order, until
    // `accept` takes one. With a label, only the chosen component is offered. False means that
    // nothing fitted.
    bool Node(std::string_view reference, const std::function<bool(Object&)>& accept) override {
        const std::size_t colon = reference.find(':');
        SceneObject& node = FindNode(reference.substr(0, colon));
        if (colon != std::string_view::npos) {
            Component* chosen = FindComponent(node, reference.substr(colon + 1));
            return chosen && accept(*chosen);
        }
        return accept(node) ||
               std::ranges::any_of(node.Components(), [&](Component* component) { return accept(*component); });
    }

    void OnRecordRead(const TypeInfo& type, void* record, const Reader& reader) override {
        for (const auto& observer : Service<Library>().Observers) observer(type, record, reader);
    }

private:
    SceneObject& FindNode(std::string_view place) const {
        // Without the "@" the place is another template's key, which is loaded here if need be. In
        // "@Arm/Hand:Light", `Node` has already cut off ":Light", so "Arm/Hand" is looked up from
        // the root.
        if (!place.starts_with('@')) return *Assets::Template(place);
        const Ref<SceneObject> node = Root ? Root->Find(place.substr(1)) : nullptr;
        if (!node) throw DataError(fmt::format("there is no node \"{}\"", place));
        return *node;
    }

    static Component* FindComponent(const SceneObject& node, std::string_view label) {
        const std::size_t mark = label.find('#');
        // Counts down over the components whose short name matches. "Light#2" starts at 2, the
        // first Light brings it to 1 and the second to 0, which is the one returned. A label
        // without "#" means the first, and a number below 1 finds nothing.
        std::int64_t ordinal = mark == std::string_view::npos ? 1 : detail::ParseInteger(label.substr(mark + 1));
        for (Component* component : node.Components()) {
            if (ShortNameOf(typeid(*component)) == label.substr(0, mark) && --ordinal == 0) return component;
        }
        return nullptr;
    }
};

// An asset is entered in the library before its fields are read, so that assets may refer to each other.
const LoadedRecord& LoadRecord(const std::string& key, const AssetKind& kind) {
    auto& records = Service<Library>().Records;
    if (const auto known = records.find(key); known != records.end()) return known->second;

    // A copy, because the document cache behind the returned reference is emptied by `Provide` and
    // `ForgetDocuments`.
    const Json document = Files().Document(key);
    const ActiveScopeGuard scope(TaskScope::WholeRun());
    FileLinks links;
    Reader reader(key + ".json", links);
    // If reading throws, the entry made below is removed, so that a later request starts afresh
    // instead of getting a half-read record.
    Guard forgetOnFailure([&] { records.erase(key); });
    reader.At("", [&] {
        const TypeInfo& type = detail::TypeFor(document, reader, kind.DeclaredType, kind.Fits);
        if (type.ToObject) throw DataError("an asset is a plain record, not an Object");
        // The deleter travels with the pointer, so the record is destroyed as its real type
        // although the library knows it only as `void`.
        records[key] = {&type, std::shared_ptr<void>(type.Create(), type.Delete)};
        type.Read(records[key].Record.get(), document, reader);
    });
    forgetOnFailure.Dismiss();
    return records[key];
}

}  // namespace

Ref<SceneObject> Assets::Template(std::string_view anyKey) {
    const std::string key = ContentFiles::Canonical(anyKey);
    auto& templates = Service<Library>().Templates;
    if (const auto known = templates.find(key); known != templates.end()) return known->second;

    const Json document = Files().Document(key);
    const ActiveScopeGuard scope(TaskScope::WholeRun());
    FileLinks links;
    Reader reader(key + ".json", links);
    TemplateBuilder builder(document, reader);
    // The root is named after the last part of the key: "Props/Barrel" gives "Barrel". Without a
    // slash, `npos + 1` wraps to 0 and the whole key is used.
    Owned<SceneObject> root = builder.BuildTree(key.substr(key.rfind('/') + 1));
    // Must come before the move, which empties `root`, and before `ReadFields`, which resolves "@"
    // references through it.
    links.Root = root;
    templates[key] = std::move(root);
    // Needed only from here on, since a failure in `BuildTree` happens before there is an entry to
    // remove.
    Guard forgetOnFailure([&] { templates.erase(key); });
    builder.ReadFields(*links.Root);
    forgetOnFailure.Dismiss();
    return links.Root;
}

std::shared_ptr<void> Assets::Load(std::string_view anyKey, const AssetKind& kind) {
    const std::string key = ContentFiles::Canonical(anyKey);
    if (kind.LoadItself) {
        auto& loaded = Service<Library>().SelfLoaded;
        if (const auto known = loaded.find({key, *kind.Type}); known != loaded.end()) return known->second;
        // Entered only after loading has succeeded, so a failure leaves nothing behind to undo.
        const std::shared_ptr<void> asset = kind.LoadItself(key);
        return loaded[{key, *kind.Type}] = asset;
    }
    const auto& [type, record] = LoadRecord(key, kind);
    // `LoadRecord` returns a known record without looking at `kind`, so a key loaded earlier as
    // another type is caught here, by a cast that gives null.
    void* wanted = kind.Cast ? kind.Cast(*type, record.get()) : record.get();
    if (!wanted)
        throw DataError(fmt::format("\"{}\" is a {}, not a {}", key, type->ShortName(), ShortNameOf(*kind.Type)));
    // The result points at `wanted` but shares ownership of `record`. That keeps the use count
    // above 1 while a caller holds it, which is what `UnloadUnused` goes by.
    return {record, wanted};
}

const Json& Assets::Document(std::string_view key) {
    return Files().Document(ContentFiles::Canonical(key));
}
bool Assets::Exists(std::string_view key) {
    return Files().Has(ContentFiles::Canonical(key));
}

bool Assets::IsTemplate(std::string_view key) {
    // The key serves as its own prefix and is then matched exactly among the JSON keys. This keeps
    // `Document` from being called, and throwing, for a key that has only a file of another kind.
    return std::ranges::count(Keys(ContentFiles::Canonical(key)), ContentFiles::Canonical(key)) > 0 &&
           !Document(key).Find("$type");
}

std::optional<std::filesystem::path> Assets::FindFile(std::string_view key, std::string_view extension) {
    const std::filesystem::path* path = Files().Find(ContentFiles::Canonical(key), extension);
    return path ? std::optional(*path) : std::nullopt;
}

std::string Assets::ReadText(std::string_view key, std::string_view extension) {
    return Files().ReadText(ContentFiles::Canonical(key), extension);
}

std::vector<std::string> Assets::Keys(std::string_view prefix, std::string_view extension) {
    return Files().Keys(prefix, extension);
}

void Assets::UnloadUnused() {
    Library& library = Service<Library>();
    // Repeated because records can hold each other. If A alone holds B, the first pass may find B
    // still in use, and only after A is gone does B's count fall to 1.
    while (std::erase_if(library.Records, [](const auto& entry) { return entry.second.Record.use_count() == 1; }) > 0) {
    }
    Files().ForgetDocuments();
    // Comes after the records, since dropping a record may release the last outside hold on one of
    // these.
    std::erase_if(library.SelfLoaded, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Assets::ReleaseAll() {
    // Does nothing when there is no library. The known files and the observers are kept.
    if (Library* library = FindService<Library>()) {
        library->Templates.clear();
        library->Records.clear();
        library->SelfLoaded.clear();
    }
}

void Assets::AddFolder(const std::filesystem::path& folder) {
    Files().AddFolder(folder);
}

void Assets::Provide(std::string_view key, std::string_view json) {
    Files().Provide(ContentFiles::Canonical(key), Json::Parse(json));
}

void Assets::Patch(std::string_view key, std::string_view json) {
    // Works on a copy, since `Provide` empties the cache that `Document` refers into. What is
    // stored is already expanded, so a later change to a base no longer reaches this asset.
    Json patched = Document(key);
    patched.Merge(Json::Parse(json));
    Files().Provide(ContentFiles::Canonical(key), std::move(patched));
}

void Assets::ObserveReads(ReadObserver observer) {
    Service<Library>().Observers.push_back(std::move(observer));
}

}  // namespace engine
