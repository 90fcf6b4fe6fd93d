#include "TecOBJConvert.h"
#include "host/product/OpenProject.h"
#include "product/Categories.h"
#include "tests/support/Host.h"
#include "vela/model/Family.h"
#include "vela/model/ModelShape.h"
#include "vela/model/Transaction.h"
#include "vela/services/StringUtil.h"

namespace tec::test {
namespace {

using testing::IsEmpty;
using vela::IElementModelShape;

const std::wstring Hut = vela::StringUtil::ToWString(TEC_EXAMPLES "/hut.obj");
const std::wstring NoObject = L"选择的文件中没有OBJ对象，操作已取消";

TEST(ObjConvert, KnowsItsUnits)
{
    const double factors[] = {1, 1, 10, 100, 1000, 25.399999618530273, 304.79998779296875, 1};
    for (int unit = -1; const double factor : factors)
        EXPECT_EQ(TecOBJConvert::GetModelUnitFactor(EnImportUnit{unit++}), factor);
    EXPECT_EQ(TecOBJImportConfig().importUnit, EnImportUnit::Metre);
}

TEST(ObjConvert, ScalesAndTurnsUpright)
{
    vela::IDocument document;
    ASSERT_TRUE(TecOBJConvert::LoadOBJ(&document, Hut, 10, false, nullptr));
    ASSERT_TRUE(TecOBJConvert::LoadOBJ(&document, Hut, 1000, true, nullptr));

    const auto elements = document.GetElementsByCategory(TectonCategoryUniIdentities::BICU_OBJ_MODEL);
    ASSERT_EQ(elements.size(), 2);
    EXPECT_TRUE(IsBox(IElementModelShape::FindGraphicsShape(*elements[0])->GetBox(), {0, 0, -20}, {30, 28, 0}));
    const auto& upright = *IElementModelShape::FindGraphicsShape(*elements[1]);
    EXPECT_TRUE(IsBox(upright.GetBox(), {0, 0, 0}, {3000, 2000, 2800}));
    EXPECT_NEAR(upright.GetVolume(), 3000.0 * (2000 * 2000 + 2000 * 800 / 2), 1);
    EXPECT_EQ(upright.GetElementId(), elements[1]->GetElementId());
    EXPECT_EQ(upright.GetNodeGroups().at(0)->nodes.at(2).id, 2);
}

TEST(ObjConvert, LeavesAFailureToTheCallersTransaction)
{
    vela::IDocument document;
    std::wstring error;
    EXPECT_FALSE(TecOBJConvert::LoadOBJ(nullptr, Hut, 1, false, &error));
    EXPECT_EQ(error, L"");
    EXPECT_FALSE(TecOBJConvert::LoadOBJ(&document, L"absent.obj", 1, false, nullptr));
    EXPECT_FALSE(TecOBJConvert::LoadOBJ(&document, L"absent.obj", 1, false, &error));
    EXPECT_EQ(error, NoObject);

    ASSERT_TRUE(TecOBJConvert::LoadOBJ(&document, Hut, 1, false, nullptr));
    const auto before = document.GetAllElements();
    const auto opTransaction = vela::IUserTransaction::Create(&document, L"", true);
    EXPECT_FALSE(TecOBJConvert::LoadOBJ(&document, Hut, 1e308, false, nullptr));
    EXPECT_EQ(document.GetAllElements().size(), 2);
    EXPECT_TRUE(opTransaction->Rollback());
    EXPECT_EQ(document.GetAllElements(), before);
}

TEST(ObjConvert, MakesAFamilyWholeOrNotAtAll)
{
    vela::IDocument document;
    EXPECT_EQ(TecOBJConvert::CreateOBJ2Family(Hut, L"hut.obj", L"hut", 1, false, nullptr), L"") << "no project";

    const OpenProject project(document);
    const auto expectNothingMade = [&](const std::wstring& path, double scale) {
        EXPECT_EQ(TecOBJConvert::CreateOBJ2Family(path, L"hut.obj", L"hut", scale, false, nullptr), L"");
        EXPECT_THAT(document.GetAllElements(), IsEmpty());
        ASSERT_NE(project.GetFamilyDocument(), nullptr) << "the end step ran";
        EXPECT_THAT(project.GetFamilyDocument()->GetAllElements(), IsEmpty());
    };
    expectNothingMade(L"absent.obj", 1);
    expectNothingMade(Hut, 1e308);
    document.GetFaults().refusesRegeneration = [](const vela::IElement&) { return true; };
    expectNothingMade(Hut, 1);

    document.GetFaults() = {};
    ASSERT_EQ(TecOBJConvert::CreateOBJ2Family(Hut, L"hut.obj", L"hut", 1000, true, nullptr), L"hut.obj");
    const auto* pType = vela::IFamily::GetFamilyByName(&document, L"hut.obj")->GetFamilyType(L"hut");
    ASSERT_NE(pType, nullptr);
    EXPECT_TRUE(IsBox(IElementModelShape::FindGraphicsShape(*pType)->GetBox(), {0, 0, 0}, {3000, 2000, 2800}));
}

TEST(ObjConvert, NumbersAFamilyNameThatIsTaken)
{
    vela::IDocument document;
    for (const auto* pName : {L"chair.obj", L"chair (1).obj", L"a.b.obj", L".obj", L"table", L"%d%s.obj"})
        vela::IFamily::Create(&document, pName, {});

    const struct
    {
        std::wstring wanted, unique, stem;
    } cases[] = {{L"chair.obj", L"chair (2).obj", L"chair"}, {L"Chair.obj", L"Chair.obj", L"Chair"},
                 {L"a.b.obj", L"a.b (1).obj", L"a.b"},       {L".obj", L" (1).obj", L""},
                 {L"table", L"table (1)", L"table"},         {L"%d%s.obj", L"%d%s (1).obj", L"%d%s"}};
    for (const auto& expected : cases) {
        std::wstring unique, stem;
        EXPECT_TRUE(TecOBJConvert::GenerateUniqueFamilyName(&document, expected.wanted, unique, stem));
        EXPECT_FALSE(TecOBJConvert::GenerateUniqueFamilyName(nullptr, L"other", unique, stem));
        EXPECT_EQ(unique, expected.unique);
        EXPECT_EQ(stem, expected.stem);
    }
}

} // namespace
} // namespace tec::test
