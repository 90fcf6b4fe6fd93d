/*
 * Checks how family types, storeys, floors and columns turn out in a document, largely by the box
 * of the body that an element builds. FamilyTypes, Levels and Floors are aliases of one fixture
 * and only sort the tests into suites, while Columns adds a builder for column input. Each test
 * gets a new fixture and so a new document, but within a test the steps build on each other.
 * Expected heights start from the fixture's level at 3000.
 */
#include "ModelFixture.h"

#include "host/product/Floors.h"
#include "product/Column.h"
#include "product/ElementUtils.h"
#include "product/RaftFoundation.h"

namespace tec::test {
namespace {

using namespace Constants;
using FamilyTypes = ModelTest;
using Levels = ModelTest;
using Floors = ModelTest;

TEST_F(FamilyTypes, EqualTypesAreReusedAndDifferentOnesNumbered)
{
    // Only the asked name and the width differ between calls, so the width alone decides whether
    // an existing type fits.
    const auto name = [&](const wchar_t* typeName, double width) {
        auto description = Block();
        description.typeName = typeName;
        description.namedParameters = {{L"宽度", width}};
        return FindOrCreateFamilyType(document, description)->GetName();
    };
    struct Case
    {
        const wchar_t* asked;
        double width;
        const wchar_t* given;
    };
    // The order matters, because all cases share one document. When A is asked with width 4, the
    // names A, A (2) and A (3) are taken by widths 1, 2 and 9, so the new type becomes A (4).
    // Asking for A with width 5 then finds the A (5) made earlier. A difference of 1e-9 still
    // counts as equal.
    const Case cases[] = {{L"A", 1, L"A"},        {L"A (3)", 9, L"A (3)"}, {L"A (5)", 5, L"A (5)"},
                          {L"A", 2, L"A (2)"},    {L"A", 4, L"A (4)"},     {L"A", 5, L"A (5)"},
                          {L"A", 2, L"A (2)"},    {L"A", 9, L"A (3)"},     {L"A (2)", 2, L"A (2)"},
                          {L"A", 1 + 1e-9, L"A"}, {L"B (2)", 1, L"B (2)"}, {L"B", 1, L"B"},
                          {L"B", 1, L"B"}};
    for (const auto& each : cases)
        EXPECT_EQ(name(each.asked, each.width), each.given) << each.width;
}

TEST_F(FamilyTypes, ATypeOwnsItsProfileAndIsKnownByWhatItWasMadeFrom)
{
    auto* pType = FindOrCreateFamilyType(document, Block(ExtrusionForm::Direction::Hanging));
    pType->GetParameters()->SetParameter({Id::ColumnHeight, 800.0});
    // This asks for a standing block 500 high and gets the hanging one whose height is now 800.
    // The later change of the parameter does not count in the lookup, and neither does the
    // direction of the form.
    EXPECT_EQ(FindOrCreateFamilyType(document, Block()), pType);

    // A new outline makes a new type, while pType keeps the 400 by 200 outline it was created
    // with, as the box below shows.
    profile = Rectangle(0, 0, 50, 50);
    EXPECT_NE(FindOrCreateFamilyType(document, Block()), pType);
    auto* pBlock = pType->CreateInstance(L"block");
    Place(pBlock, {}, -100);
    // The block hangs from 3000 - 100 = 2900 and reaches 800 down to 2100, so the changed height
    // is used for the body.
    ExpectBox(pBlock, {0, 0, 2100}, {400, 200, 2900});

    // An empty profile gives no type at all.
    profile = {};
    EXPECT_FALSE(FindOrCreateFamilyType(document, Block()));
}

TEST_F(FamilyTypes, GeneratedFamilyNamesDifferBeforeTheirFamiliesExist)
{
    using StructureCustomizedProfileInstanceUtils::GenerateUniqueFamilyName2;
    IFamily::Create(&document, L"柱2", {});
    int index = 0;
    // No family is created between the two calls, so index has to carry the progress: the first
    // call uses up 1, and the second skips 2, which exists, and gives 3.
    EXPECT_EQ(GenerateUniqueFamilyName2(&document, L"柱", index), L"柱1");
    EXPECT_EQ(GenerateUniqueFamilyName2(&document, L"柱", index), L"柱3");
}

TEST_F(Levels, ALevelThatIsNoStoreyBelongsToTheStoreyBelow)
{
    using namespace StructureInstanceLevelUtils;
    ILevel::Create(&document, L"1F", 0);
    ILevel::Create(&document, L"3F", 6000);
    // The last argument makes this level no storey. It lies at 5000, between the storeys at 3000
    // and 6000, so the column belongs to the one at 3000.
    const auto* pMezzanine = ILevel::Create(&document, L"M", 5000, false);
    auto* pBlock = AddBlock();
    // The refused call must not leave storey data on the instance.
    EXPECT_FALSE(CreateInstanceStoreyLevel(pBlock, pMezzanine));
    EXPECT_FALSE(ITecInstanceBuildingStoreyData::Get(pBlock));
    ASSERT_TRUE(CreateInstanceStoreyLevel(
        pBlock, GetColumnStoreyLevelFromPositioningLevel(&document, pMezzanine->GetElementId())));
    EXPECT_EQ(ITecInstanceBuildingStoreyData::Get(pBlock)->GetStoreyId(), levelId);
}

TEST_F(Floors, ARaftTellsItsTopAndThicknessAlsoAfterAnUpdate)
{
    // The top lies at 3000 - 50 = 2950 and the bottom 600 lower, at 2350.
    FloorInput input{true, L"FB", levelId, &profile, -50, 600};
    auto* pRaft = CreateFloor(document, input);
    ExpectBox(pRaft, {0, 0, 2350}, {400, 200, 2950});
    EXPECT_TRUE(IStructureRaftFoundation::Get(pRaft));

    input.topOffset = 0;
    input.thickness = 800;
    ASSERT_TRUE(UpdateFloor(pRaft, input));
    EXPECT_EQ(pRaft->GetParameters()->GetDouble(Id::TopElevation), 3000);
    EXPECT_EQ(pRaft->GetType()->GetParameters()->GetDouble(Id::RaftFoundationThickness), 800);

    input.isRaft = false;
    // An update cannot turn a raft into another kind of floor; that takes a new element.
    EXPECT_FALSE(UpdateFloor(pRaft, input));
    EXPECT_FALSE(IStructureRaftFoundation::Get(CreateFloor(document, input)));
    input.thickness = 0;
    EXPECT_FALSE(CreateFloor(document, input));
}

class Columns : public ModelTest
{
protected:
    // The number of the section serves as family name, so each kind of section has a family of its
    // own. The type takes the fixture's profile as it is at the time of the call; after a change
    // of profile, the same arguments lead to another type.
    StructureColumnInput Input(ColumnForm::Section section, std::vector<Vector3d> points)
    {
        StructureColumnInput input;
        input.pDocument = &document;
        input.levelId = levelId;
        input.points = std::move(points);
        input.familyTypeId = FindOrCreateFamilyType(document, {.familyName = std::to_wstring(static_cast<int>(section)),
                                                               .category = {},
                                                               .typeName = L"KZ",
                                                               .pProfile = &profile,
                                                               .pForm = std::make_shared<ColumnForm>(section)})
                                 ->GetElementId();
        return input;
    }
};

TEST_F(Columns, AVerticalOneSpansItsHeightAndShowsItsPresentType)
{
    // The z of the point, 12345, has no effect; the height comes from the level and the offset.
    // From 3000 + 100 = 3100 the negative height runs down to 2500.
    auto input = Input(ColumnForm::Section::Rectangle, {{1000, 0, 12345}});
    input.bottomOffset = 100;
    input.height = -600;
    auto* pColumn = IStructureVerticalColumn::Create(&input);
    ExpectBox(pColumn, {1000, 0, 2500}, {1400, 200, 3100});

    profile = Rectangle(-50, -50, 50, 50);
    // Only the type id of this input is used, so it needs no points. The volume must follow the
    // new section: 100 * 100 * 600 = 6e6.
    ASSERT_TRUE(pColumn->SetTypeId(Input(ColumnForm::Section::Rectangle, {}).familyTypeId));
    ExpectBox(pColumn, {950, -50, 2500}, {1050, 50, 3100});
    EXPECT_DOUBLE_EQ(StructureInstanceUtils::GetInstanceVolume(pColumn), 6e6);
}

TEST_F(Columns, ASlantedOneTurnsItsSectionByItsFamilysRule)
{
    // Every case asks for a quarter turn in the world.
    struct Case
    {
        ColumnForm::Section section;
        Vector2d run;
        double rotation;
    };
    // The angle that is added to the rotation depends on section and run. Flanged sections get the
    // angle of the run plus 180 degrees: -90 + 0 + 180 = 90 and -135 + 45 + 180 = 90. Rectangles
    // that run along Y or against X get that angle plus 90, as in -180 + 180 + 90 = 90, but along
    // X they get nothing.
    const Case cases[] = {{ColumnForm::Section::Rectangle, {1000, 0}, MATH_PI_2},
                          {ColumnForm::Section::Rectangle, {0, 1000}, -MATH_PI_2},
                          {ColumnForm::Section::Rectangle, {-1000, 0}, -MATH_PI},
                          {ColumnForm::Section::Flanged, {1000, 0}, -MATH_PI_2},
                          {ColumnForm::Section::Flanged, {1000, 1000}, -0.75 * MATH_PI},
                          {ColumnForm::Section::Custom, {0, 1000}, -MATH_PI_2}};
    for (const auto& [section, run, rotation] : cases) {
        auto input = Input(section, {{}, {run, 0}});
        input.sectionRotation = rotation;
        // A quarter turn brings the 400 by 200 section to x from -200 to 0 and y from 0 to 400;
        // the run then shifts the upper end.
        ExpectBox(IStructureSlantedColumn::Create(&input), {std::min(run.x, 0.0) - 200, 0, 3000},
                  {std::max(run.x, 0.0), 400 + run.y, 6000});
    }
}

TEST_F(Columns, BadInputLeavesNoElement)
{
    const auto good = Input(ColumnForm::Section::Rectangle, {{}});
    std::vector<StructureColumnInput> inputs(5, good);
    inputs[0].height = 0;
    inputs[1].levelId = {};
    // A valid id, but of a level and not of a family type.
    inputs[2].familyTypeId = levelId;
    inputs[3].points.clear();
    inputs[4].pDocument = nullptr;
    const auto nextId = document.GetNextElementId();
    for (const auto& input : inputs)
        EXPECT_FALSE(IStructureVerticalColumn::Create(&input));
    // The input is good for a vertical column, but its single point is too few for a slanted one.
    EXPECT_FALSE(IStructureSlantedColumn::Create(&good));
    // An unchanged next id shows that no element was created, not even one that was deleted again.
    EXPECT_EQ(document.GetNextElementId(), nextId);
}

} // namespace
} // namespace tec::test
