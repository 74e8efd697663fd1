#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "frame/prelude.h"

namespace fsm {

/// One job of start-up. All loaders start together, and each waits for its parents before it does its work.
class GameLoaderBase : public Object {
public:
    void AddParent(std::initializer_list<Ref<GameLoaderBase>> parents);
    /// A failure names the loader.
    Task<> Load();

    bool IsLoaded() const { return _isLoaded; }
    /// The job's name in analytics.
    std::string StepId() const;
    virtual bool AffectsProgressBar() const { return true; }

protected:
    virtual Task<> LoadInternal() = 0;

private:
    std::vector<Ref<GameLoaderBase>> _parentLoaders;
    bool _isLoaded = false;
};

}  // namespace fsm
