#include "TecDataExchange.h"
#include "TecRixConverter/Common/ConverterFrame.h"
#include "TecRixConverter/Common/Storey.h"
#include "importer/RixRecords.h"
#include "product/Categories.h"
#include "tests/support/Host.h"
#include "vela/services/IAddinManager.h"

namespace tec::test {
namespace {

using testing::ElementsAre;

TEST(StartUp, RegistersEvenWithoutAnAddinManager)
{
    struct Assertions : vela::DiagnosticsObserver
    {
        void OnAssertion(std::string_view expression, const vela::SourcePlace&) override
        {
            heard.emplace_back(expression);
        }
        std::vector<std::string> heard;
    } assertions;

    vela::IAddinManager::SetAvailable(false);
    const Host host;
    vela::IAddinManager::SetAvailable(true);
    EXPECT_THAT(assertions.heard, ElementsAre("pAddinManager != nullptr"));
    EXPECT_NE(RixConverterConfigInterfaceManager::GetInstance()->GetRixConverterConfigInterface(), nullptr);

    EXPECT_TRUE(InitializeAddin());
    EXPECT_THAT(vela::IAddinManager::Get()->GetAnnouncedNames(), ElementsAre(L"TecImportRix"));
}

TEST(TypeRecords, NoLookUpFindsARemovedRecord)
{
    RixTypeRecords types;
    types.Add(std::make_unique<RixColumnType>(L"1", L"柱", L"A", nullptr));
    types.Add(std::make_unique<RixColumnType>(L"2", L"柱", L"A", nullptr));
    const auto findByKey = [&] {
        return types.FindByKey(RixTypeRecords::Index::ByEntity, "key", [](const auto&) { return "key"; });
    };
    ASSERT_EQ(findByKey()->GetGuid(), L"1");

    EXPECT_FALSE(RemoveInstanceTypesByGuid(types, {L"3"}));
    EXPECT_TRUE(RemoveInstanceTypesByGuid(types, {L"1"}));
    EXPECT_EQ(types.FindByGuid(1), nullptr);
    EXPECT_EQ(types.FindByName(L"柱", L"A")->GetGuid(), L"2");
    EXPECT_EQ(findByKey()->GetGuid(), L"2");
}

TEST(Storeys, AnElementOnlyTakesALevelThatIsAStorey)
{
    vela::IDocument document;
    auto* pInstance = vela::IFamily::Create(&document, L"F", {})->CreateFamilyType(L"T")->CreateInstance(L"I");
    const auto* pFirst = ILevel::Create(&document, L"1F", 0);
    const auto* pSecond = ILevel::Create(&document, L"2F", 3000);

    EXPECT_FALSE(SetInstanceStoreyLevel(pInstance, pFirst));
    EXPECT_TRUE(CreateInstanceStoreyLevel(pInstance, pFirst));
    EXPECT_TRUE(CreateInstanceStoreyLevel(pInstance, pSecond));
    EXPECT_FALSE(CreateInstanceStoreyLevel(pInstance, ILevel::Create(&document, L"Plane", 1500, false)));
    EXPECT_EQ(ITecInstanceBuildingStoreyData::Get(pInstance)->GetStoreyId(), pSecond->GetElementId());
}

TEST(OwnElements, SlabsAreCopiedMovedAndRewrittenInPlace)
{
    const auto model = [](double thickness) {
        return Model()
            .Level(1, "1F", 0)
            .LevelCopy(2, "2F", 3000, 1)
            .Add(10, Element("Rix2FaceSlab", "LB1", 1)
                         .Set("topElev", "top")
                         .Set("shape", FaceShape(Rectangle({1000, 0}, {5000, 3000}), thickness)))
            .Add(11, Element("Rix2FaceRaftFD", "FB1", 1).Set("shape", FaceShape({{0, 0}, {1, 0}, {2, 0}}, 500)));
    };
    const ImportOptions options{.insertPoint = vela::Vector2d(1000, 500)};
    Host host;
    host.Import(model(120), options);
    EXPECT_TRUE(HasOutcome(host.Entity(11), Outcome::Rejected, L"板轮廓有问题"));

    host.Import(model(200), options);
    EXPECT_TRUE(HasOutcome(host.Entity(10), Outcome::Existing));
    EXPECT_TRUE(IsBox(host.BoxOf(10), {0, -500, 2800}, {4000, 2500, 3000}));
    const auto slabs = host.Document().GetElementsByCategory(vela::BuiltInCategoryUniIdentities::BICU_STRUCTURE_SLAB);
    ASSERT_EQ(slabs.size(), 2u);
    EXPECT_TRUE(IsBox(slabs[1]->BuildBody()->GetBox(), {0, -500, 5880}, {4000, 2500, 6000}));
}

} // namespace
} // namespace tec::test
