#pragma once

#include <string_view>

namespace engine {

// A behaviour whose named float properties clips may animate (an image's "alpha", a text's
// "count", ...). A clip player looks for it on the channel's target node.
class FloatPropertyTarget {
public:
    virtual ~FloatPropertyTarget() = default;
    virtual bool HasFloatProperty(std::string_view name) const = 0;
    virtual void SetFloatProperty(std::string_view name, float value) = 0;
};

}  // namespace engine
