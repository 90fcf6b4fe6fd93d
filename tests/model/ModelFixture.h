// A document with one level at 3000, and the few builders that the model tests share.
#pragma once

#include "host/product/FamilyTypes.h"
#include "product/Categories.h"
#include "product/Level.h"
#include "vela/geometry/Body.h"

#include <gmock/gmock.h>

namespace tec::test {

using namespace vela;
using Id = ParameterDefinitionId;

// The corners run counterclockwise from the minimum corner, provided that min lies below max on
// both axes. The last corner does not repeat the first.
inline IPolygon Rectangle(double minX, double minY, double maxX, double maxY)
{
    return IPolygon(IPolyCurve::FromCorners({{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}}));
}

inline void ExpectBox(const IElement* pElement, const Vector3d& min, const Vector3d& max)
{
    const auto opBody = pElement ? pElement->BuildBody() : nullptr;
    // A null element and an element without a body both stop here. The assertion returns from this
    // helper only, so the calling test goes on with its next line.
    ASSERT_TRUE(opBody);
    const auto low = opBody->GetBox().GetMin();
    const auto high = opBody->GetBox().GetMax();
    EXPECT_THAT((std::vector{low.x, low.y, low.z, high.x, high.y, high.z}),
                testing::Pointwise(testing::DoubleNear(1e-4), std::vector{min.x, min.y, min.z, max.x, max.y, max.z}));
}

class ModelTest : public testing::Test
{
protected:
    /// 500 high. Its profile lies in the first quadrant, so that its box shows every turn and mirror.
    FamilyTypeDescription Block(ExtrusionForm::Direction direction = ExtrusionForm::Direction::Standing) const
    {
        // The description points at the fixture's own profile, not at a copy, so a test that
        // assigns to profile changes what the next call describes. The height belongs to the type,
        // the mirror sign to the instance.
        return {.familyName = L"块",
                .category = TectonCategoryUniIdentities::BICU_CUSHION,
                .typeName = L"A",
                .typeParameters = {{Id::ColumnHeight, 500.0}},
                .instanceParameters = {{Id::InstanceMirrorSign, false}},
                .pProfile = &profile,
                .pForm = std::make_shared<ExtrusionForm>(Id::ColumnHeight, direction)};
    }

    bool Place(IElement* pElement, const Vector3d& point, double offset = 0) const
    {
        return IElementPosition::CreatePoint2dOnBottomAssociatedPlanePositionBehavior(
            pElement, levelId, point, Vector3d::UnitX, Vector3d::UnitY, offset);
    }

    IInstance* AddBlock(const Vector3d& point = {})
    {
        auto* pBlock = FindOrCreateFamilyType(document, Block())->CreateInstance(L"block");
        Place(pBlock, point);
        return pBlock;
    }

    IDocument document;
    // Has to stay below document: members are initialized in the order of their declaration, and
    // this initializer already creates the level in the document.
    ElementId levelId = ILevel::Create(&document, L"2F", 3000)->GetElementId();
    IPolygon profile = Rectangle(0, 0, 400, 200);
};

} // namespace tec::test
