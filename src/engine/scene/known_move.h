#pragma once

namespace engine {

/// While one exists, a transform write is known already to that many of the components that watch the written branch.
/// If they are all that it has, the branch is not walked to tell them, which for a crowd of bodies is most of the cost
/// of moving it.
class KnownMove final {
public:
    explicit KnownMove(int watchers) { _watchers = watchers; }
    KnownMove(const KnownMove&) = delete;
    KnownMove& operator=(const KnownMove&) = delete;
    ~KnownMove() { _watchers = 0; }

    static int Watchers() { return _watchers; }

private:
    static inline int _watchers = 0;
};

}  // namespace engine
