/*
 * Checks class records, trace output and the table of live heap objects, using a small chain of
 * classes, CCircle on CShape on CObject. The expectations on diagnostics depend on
 * diagnostics::kEnabled, so the tests hold in builds with and without it.
 */
#include "platform/core/object.h"

#include <gtest/gtest.h>

#include "platform/core/diagnostics.h"

namespace {

class CShape : public CObject {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }
};
// No factory is given, so CreateObject on this record returns null, which a test below relies on.
const CRuntimeClass CShape::classRecord{"CShape", RuntimeClass<CObject>()};

class CCircle : public CShape {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }
};
const CRuntimeClass CCircle::classRecord{"CCircle", RuntimeClass<CShape>(),
                                         CreateObjectOf<CCircle>};

std::string traced;
// Stands in for the trace output, gathering in one string what the sink receives.
void Record(const std::string& line) { traced += line; }

}  // namespace

TEST(RuntimeClass, KindOfFollowsTheBaseChain)
{
    const CCircle circle;
    EXPECT_TRUE(circle.IsKindOf(RuntimeClass<CCircle>()));
    EXPECT_TRUE(circle.IsKindOf(RuntimeClass<CShape>()));
    EXPECT_TRUE(circle.IsKindOf(RuntimeClass<CObject>()));
    const CShape shape;
    EXPECT_FALSE(shape.IsKindOf(RuntimeClass<CCircle>()));
    EXPECT_STREQ(circle.GetRuntimeClass()->m_pBaseClass->m_lpszClassName, "CShape");
}

TEST(RuntimeClass, DynamicCreationWhereRegistered)
{
    const CRuntimeClass* cls = CRuntimeClass::FromName("CCircle");
    ASSERT_EQ(cls, RuntimeClass<CCircle>());
    // The caller owns what CreateObject returns; deleting it through CObject works because the
    // destructor is virtual.
    std::unique_ptr<CObject> made(cls->CreateObject());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(RuntimeClass<CCircle>()));
    EXPECT_EQ(RuntimeClass<CShape>()->CreateObject(), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CSquare"), nullptr);
}

TEST(Diagnostics, TraceTagsTheSourceFileAndLine)
{
    traced.clear();
    const auto previous = diagnostics::SetSink(Record);
    // The first Trace must stay on the very next line, and the second right after it, or the
    // expected numbers no longer match.
    const unsigned line = __LINE__ + 1;
    Trace("Failed to create toolbar\n");
    Trace("%d of %s\n", 3, "four");
    diagnostics::SetSink(previous);
    if constexpr (diagnostics::kEnabled) {
        EXPECT_EQ(traced, "object_test(" + std::to_string(line) +
                              "): Failed to create toolbar\nobject_test(" +
                              std::to_string(line + 1) + "): 3 of four\n");
    } else {
        EXPECT_EQ(traced, "");
    }
}

TEST(Diagnostics, TaggedHeapObjectsAreReportedWhileAlive)
{
    // Other tagged objects may be alive already, so the counts are compared with this one, not
    // with zero.
    const auto before = diagnostics::LiveObjects().size();
    const unsigned line = __LINE__ + 1;
    auto* circle = new (Here()) CCircle;
    const auto live = diagnostics::LiveObjects();
    if constexpr (diagnostics::kEnabled) {
        ASSERT_EQ(live.size(), before + 1);
        bool found = false;
        // The entries come in address order, so the new one may be anywhere; rfind from position 0
        // tests for a prefix.
        for (const auto& l : live) {
            found = found || l.rfind("object_test(" + std::to_string(line) + "): ", 0) == 0;
        }
        EXPECT_TRUE(found);
    }
    delete circle;
    EXPECT_EQ(diagnostics::LiveObjects().size(), before);
}
