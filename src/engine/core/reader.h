#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/type_info.h"

namespace engine {

/// How the asset library is to make and hand out an asset of some C++ type.
struct AssetKind {
    const std::type_info* Type = nullptr;
    /// Set for a type that loads itself, like a sprite. Any other asset is a JSON record.
    std::shared_ptr<void> (*LoadItself)(std::string_view key) = nullptr;
    /// The record's type when the file names none.
    const TypeInfo& (*DeclaredType)() = nullptr;
    bool (TypeInfo::*Fits)() const = nullptr;
    void* (*Cast)(const TypeInfo& type, void* record) = nullptr;
};

/// What content can point at. The asset library provides it; every failure is a `DataError`.
class ILinks {
public:
    virtual std::shared_ptr<void> Asset(std::string_view key, const AssetKind& kind) = 0;
    virtual void RequireAsset(std::string_view key) = 0;
    /// Offers the node that `reference` names, then its components, until `accept` takes one.
    virtual bool Node(std::string_view reference, const std::function<bool(Object&)>& accept) = 0;
    virtual void OnRecordRead(const TypeInfo& type, void* record, const Reader& reader) = 0;

protected:
    ~ILinks() = default;
};

/// One pass over one document. Content is read strictly and may hold links; a stored player file may hold keys that
/// are no longer known, and links to nothing.
class Reader {
public:
    /// For a stored file.
    Reader() = default;
    /// For content.
    Reader(std::string file, ILinks& links) : _file(std::move(file)), _links(&links) {}

    bool IsContent() const { return _links != nullptr; }
    ILinks& Links() const;
    /// The file and the JSON path being read.
    std::string Where() const;

    /// Runs `read` one step further down the path. A `DataError` from it gets its place put in front, once.
    template <class Read>
    void At(std::string_view step, Read&& read) {
        _path.push_back(step);
        try {
            read();
        } catch (const DataError& error) {
            ThrowPlaced(error);
        }
        _path.pop_back();
    }

private:
    [[noreturn]] void ThrowPlaced(const DataError& error);

    std::string _file;
    ILinks* _links = nullptr;
    std::vector<std::string_view> _path;
    bool _placed = false;
};

/// Knows, while a tree is copied, which new object stands for which old one.
class Cloner {
public:
    void Pair(const Object& original, Object& copy) { _pairs.emplace_back(original.GetHandle(), &copy); }
    /// The copy of that object, or null when it lies outside the tree.
    Object* CopyOf(Handle original) const;

private:
    std::vector<std::pair<Handle, Object*>> _pairs;
};

}  // namespace engine
