/*
 * Checks the drawing order of opaque mesh copies by running a table of cases through
 * OpaqueOrder::Of, which returns indices into the copies it is given.
 */
#include "engine/rendering/gl/opaque_order.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::gl {
namespace {

TEST(OpaqueOrderTest, GroupsMeshesNearestFirstAndBreaksTiesByMeshIdNotByPlace) {
    struct Case {
        const char* what;
        std::vector<OpaqueCopy> copies;
        std::vector<std::size_t> order;
    };
    // In the second case mesh 1 comes as near as 1.0 and mesh 2 only 2.0, so copies 2 and 0 go
    // before 1 and 3.
    const std::vector<Case> cases{
        {"one mesh: nearest copy first", {{1, 3.0f}, {1, 1.0f}, {1, 2.0f}}, {1, 2, 0}},
        {"groups go by their nearest copy",
         {{1, 5.0f}, {2, 2.0f}, {1, 1.0f}, {2, 4.0f}},
         {2, 0, 1, 3}},
        {"groups at one depth go by mesh id, whatever the order given",
         {{9, 2.0f}, {4, 2.0f}, {7, 2.0f}},
         {1, 2, 0}},
        {"copies at one depth keep the order given", {{3, 1.0f}, {3, 1.0f}, {3, 1.0f}}, {0, 1, 2}},
        {"nothing", {}, {}},
    };
    OpaqueOrder order;
    for (const Case& c : cases) {
        EXPECT_EQ(order.Of(c.copies), c.order) << c.what;
    }
}

}  // namespace
}  // namespace engine::gl
