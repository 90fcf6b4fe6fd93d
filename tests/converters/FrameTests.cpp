/*
 * Checks the ground the converters stand on: start-up, the look-up of type records, the import
 * frame, the storey of an element and the handling of slabs and rafts. Some tests call functions
 * or records directly; others run a whole import through Host and read the outcome from its last
 * run. The frame test slips in a converter with made-up records, which has to be added before
 * Import is called. The switch for the add-in manager is static, so the start-up test must turn it
 * on again.
 */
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

    // The manager is missing only while the host is constructed. Left off, the switch would also
    // make the InitializeAddin check below run without a manager.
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
    // Every record yields the same key, so the first one added wins. Asking once before the
    // removal makes sure that nothing remembered from that look-up is returned afterwards.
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

TEST(Frame, JournalsAnyInsertPointAsWholeNumbers)
{
    Host host;
    // A cast of 1e30 or NaN to an integer is undefined in C++. The journal has to clamp the first
    // to the largest 64-bit value and write the second as 0.
    const auto& run = host.Import(Model(), {.insertPoint = vela::Vector2d(1e30, std::nan(""))});
    ASSERT_FALSE(run.journal.empty());
    EXPECT_EQ(run.journal[0].value, L"9223372036854775807$0$0");
}

// No file can give a record a level that does not exist, so this converter makes up its records.
struct RejectingConverter : ConverterFrame
{
    RejectingConverter() : ConverterFrame({}, 0, TypeKind::Column) {}

    // The import calls this hook, which makes it the place to add the records. Records 10 and 11
    // are of the rejected type 7 and go. Record 12 is of type 8 and stays, which gives the
    // instance count of 1. Record 10 names the unknown level 99, so it yields a warning instead of
    // a log entry.
    int GetInterfaceEntityCount() override
    {
        AddType(std::make_unique<RixColumnType>(L"7", L"柱", L"A", nullptr));
        AddRecord(std::make_unique<RixColumn>(L"10", L"7", L"99"));
        AddRecord(std::make_unique<RixColumn>(L"11", L"7", L"1"));
        AddRecord(std::make_unique<RixColumn>(L"12", L"8", L"1"));
        IdMap<const RixInstanceType*> rejected;
        rejected[7] = GetInstanceTypeById(7);
        RemoveItemsByInstanceType(rejected, L"柱", L"柱轮廓有问题");
        return 0;
    }

    bool ParseEntity(const Rix2Entity*, const std::wstring&) override { return false; }
    bool ParseEdo(const Rix2Entity*, const std::wstring&) override { return false; }
    bool CreateType(vela::IDocument*) override { return false; }
    ElementIds CreateInstance(vela::IDocument*) override { return {}; }
    void Copy(const std::wstring&, const std::wstring&) override {}
    std::wstring GetDisplayName() const override { return {}; }
};

TEST(Frame, AnUnknownLevelCostsOnlyTheLogEntryOfARejectedRecord)
{
    Host host;
    auto opConverter = std::make_unique<RejectingConverter>();
    // The reference stays valid after the move, because only the pointer changes hands and not the
    // converter.
    const auto& converter = *opConverter;
    Host::AddConverter(std::move(opConverter));
    const auto& run = host.Import(Model().Level(1, "1F", 0));

    EXPECT_EQ(converter.GetInstanceCount(), 1);
    EXPECT_THAT(run.warnings, ElementsAre(L"level为空"));
    EXPECT_THAT(run.log.GetUnimportedInstances(), ElementsAre(testing::Field(&UnimportedInstance::instanceId, L"11")));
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
    // A level created with false is no storey. The refused call must leave the second storey in
    // place.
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
    // Only the original got the new thickness of 200. The copy on the second storey still measures
    // 6000 - 5880 = 120 from the first import.
    EXPECT_TRUE(IsBox(slabs[1]->BuildBody()->GetBox(), {0, -500, 5880}, {4000, 2500, 6000}));
}

} // namespace
} // namespace tec::test
