/*
 * Stores two inclusive ends and answers containment, centre and overlap queries on them.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

namespace helpers {

/// A range of whole numbers that includes both its ends.
class RangeData final {
public:
    // A default range is -1 to -1, which still contains the value -1.
    RangeData() = default;
    // The ends are kept as given, without ordering them; with from above to, no value is in range.
    RangeData(std::int64_t from, std::int64_t to) : _from(from), _to(to) {}

    std::int64_t From() const { return _from; }
    std::int64_t To() const { return _to; }
    void SetFrom(std::int64_t from) { _from = from; }
    void SetTo(std::int64_t to) { _to = to; }
    void SetRange(std::int64_t from, std::int64_t to) { *this = {from, to}; }

    bool IsInRange(std::int64_t value) const { return _from <= value && value <= _to; }
    // The cast drops the half towards zero: 1 to 4 gives 2, and -4 to -1 gives -2.
    std::int64_t GetCenter() const { return static_cast<std::int64_t>(static_cast<float>(_from + _to) * 0.5f); }

    /// Ranges that only touch do not intersect.
    bool IntersectWithRange(const RangeData& other) const { return other._from < _to && _from < other._to; }
    std::optional<RangeData> GetIntersectionWithRange(const RangeData& other) const {
        // 1 to 5 and 5 to 9 share the value 5 yet give nothing here, while 1 to 5 and 3 to 9 give
        // 3 to 5.
        if (!IntersectWithRange(other)) return std::nullopt;
        return RangeData(std::max(_from, other._from), std::min(_to, other._to));
    }

private:
    std::int64_t _from = -1;
    std::int64_t _to = -1;
};

}  // namespace helpers
