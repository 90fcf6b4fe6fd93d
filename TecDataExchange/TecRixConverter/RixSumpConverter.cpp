/*
 * Turns sectional sumps of a Rix model into sump pits hosted by a raft. ParseEntity collects
 * rectangular types, and ParseEdo adds a record for a placed sump with its slope, level and host
 * id. CreateType then rewrites the elevation in the records as a depth and creates the family
 * types, and CreateInstance builds new pits or updates those of an earlier run. The order matters,
 * because building reads the depth from the same field that parsing filled with an elevation. A
 * pit that breaks a size rule is written to the import log instead of being built.
 */
#include "TecRixConverter/RixSumpConverter.h"

#include "TecRixConverter/Common/Families.h"
#include "TecRixConverter/Common/Placement.h"
#include "TecRixConverter/SumpPitUpdate.h"
#include "importer/ImportUtil.h"
#include "importer/RixIdToInstanceIdUtil.h"
#include "importer/RixRecords.h"
#include "importer/SumpTypeFactory.h"
#include "product/ElementUtils.h"
#include "product/RaftFoundation.h"

#include <algorithm>

namespace tec {

// isAngle tells which of the two values counts, and the other stays at 0. The angle is in radians.
struct RixSumpConverter::Slope
{
    bool isAngle = false;
    double angle = 0;
    double width = 0;
};

namespace {

using vela::Constants::DOUBLE_EPS;
using vela::MathUtils::IsLessThan;

constexpr int ImportStage = 3;
constexpr wchar_t Sump[] = L"集水坑";
constexpr wchar_t TooShallow[] = L"集水坑深度小于筏板厚度，不合法";
constexpr wchar_t NotBuilt[] = L"生成集水坑失败";

// What is left of a pit whose floor lies above its raft.
constexpr double TokenDepth = 1;

// The thickness belongs to the raft's family type, not to the single raft. With nullopt,
// CreateSump builds no pit.
std::optional<double> ReadThickness(const vela::IInstance& raft)
{
    const auto uid = vela::GetParamDef_RaftFoundationThicknessBuiltInParameter()->GetUid();
    const auto hostThicknessParam =
        raft.GetFamilyType()->GetParameters()->GetParameter(vela::IParameterDefinitionLibrary::GetDefinitionId(uid));
    TEC_RETURN_IF(!vela::IParameter::IsValidParameter(hostThicknessParam), L"hostThicknessParam无效", std::nullopt);
    return hostThicknessParam->GetValueAsDouble();
}

// CalcSumpDepth can push the slab thickness below zero, when the pit floor lies above the raft top
// by more than the slab is thick. A thickness of 0 passes.
bool HasNegativeSlab(const TecSectionSump& sump)
{
    return IsLessThan(sump.GetBottomSlabThick(), 0, DOUBLE_EPS);
}

bool IsTooLarge(const vela::Box3d& box)
{
    const auto size = box.GetSize();
    return vela::MathUtils::IsGreaterThan(std::max({size.x, size.y, size.z}), vela::Constants::MAX_MODEL_SIZE,
                                          DOUBLE_EPS);
}

// CalcSumpDepth must have run before, since the depth is taken from the slab top elevation as it
// stands.
void SetSizes(TecSumpPitInput& input, const TecSectionSump& sump, const RixRectangularSection& section)
{
    input.Width = section.GetWidth();
    input.Length = section.GetHeight();
    input.Depth = sump.GetSlabTopElevation();
    input.BottomSlabThickness = sump.GetBottomSlabThick();
    input.BottomSlabOutSides.assign(input.SideCount, sump.GetOutside());
    input.SlopeType = sump.IsAngleSlope() ? SlopedByAngle : SlopedByWidth;
    // The record holds radians and the input takes degrees, so about 0.785 goes back to 45. The
    // list for the other kind of slope is left alone and must agree with SlopeType.
    if (sump.IsAngleSlope())
        input.SlopeAngles.assign(input.SideCount, vela::MathUtils::RadiansToAngle(sump.GetSlopeAngle()));
    else
        input.SlopeWidths.assign(input.SideCount, sump.GetSlopeWidth());
}

} // namespace

RixSumpConverter::RixSumpConverter() : ConverterFrame({EntityType::SectionSump}, ImportStage, TypeKind::SectionSump) {}

std::wstring RixSumpConverter::GetDisplayName() const
{
    return Sump;
}

void RixSumpConverter::DisposeData()
{
    ConverterFrame::DisposeData();
    // The base class does not know this map. Entries left in it could be picked up by a later
    // import under the same key.
    m_parameters.Clear();
}

// A known key gives false before its name is read. A section that is not rectangular gives true
// although no type is added, and so does a definition that joins an existing type.
bool RixSumpConverter::ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto source = OpenEntity<Rix2SectionSump>(pEntity, levelId);
    if (!source)
        return false;
    const auto* pSection = (*source)->getSectionPtr();
    TEC_RETURN_IF_NULL(pSection, false);
    const auto& key = source->id;
    if (FindTypeGuid(key))
        return false;

    auto originalName = RixImportUtil::GetRix2EntityName(pEntity);
    if (originalName.empty())
        return RejectType(key, originalName, L"构件名称为空，RIX存在非法数据");
    const auto name = ImportUtil::GetValidName(originalName);
    auto grade = ReadConcreteGrade(*pEntity, key, m_parameters);

    const auto* pRectangle = rix_cast<Rix2RectangleSection>(pSection);
    if (!pRectangle) {
        GetImportLog().AddUnimportedType(key, {name, Tr(L"不支持的集水坑类型"), UnImportReason::RejectedType});
        return true;
    }
    if (vela::MathUtils::IsZero(pRectangle->getWidth(), DOUBLE_EPS))
        return RejectType(key, name, L"矩形集水坑的宽度为0");
    if (vela::MathUtils::IsZero(pRectangle->getHeight(), DOUBLE_EPS))
        return RejectType(key, name, L"矩形集水坑的高度为0");

    // The grade goes into the name, so two sumps with equal names but different grades are looked
    // up as different types. If the lookup finds a type to join, this key shares it and no new
    // type is made.
    auto typeName = ImportUtil::CombineGenerateNewName(name, L"-" + grade, L"", L"");
    if (JoinType(GetInstanceTypeByDiffrentPath(key, Sump, typeName), key))
        return true;
    auto opType = std::make_unique<TecRixSectionSumpType>(
        key, Sump, std::move(typeName),
        std::make_unique<RixRectangularSection>(pRectangle->getWidth(), pRectangle->getHeight()));
    opType->SetConcreGrade(std::move(grade));
    opType->SetOriginalType(std::move(originalName));
    AddType(std::move(opType));
    return true;
}

// A missing source, slope, shape or placement gives false, while a shape that is not a section
// point shape is passed over and gives true with no record.
bool RixSumpConverter::ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto source = BeginInstance<Rix2SectionSump>(pEntity, levelId);
    const auto slope = source ? ReadSlope(*rix_cast<Rix2Sump>(pEntity)) : std::nullopt;
    if (!slope)
        return false;
    const auto* shape = pEntity->getShapePtr();
    TEC_RETURN_IF_NULL(shape, false);
    const auto* pSectionShape = rix_cast<Rix2SectionPointShape>(shape);
    if (!pSectionShape)
        return true;

    const auto placement = ReadPointPlacement(*pSectionShape);
    if (placement)
        AddSump(*source, *placement, *slope);
    return placement.has_value();
}

// The type id decides how the number is meant: as an angle in degrees or as a width. An unknown id
// gives nullopt, and ParseEdo then adds no record.
std::optional<RixSumpConverter::Slope> RixSumpConverter::ReadSlope(const Rix2Sump& sump)
{
    const auto* pSumpSlopInput = sump.getSlopeInputPtr();
    TEC_RETURN_IF_NULL(pSumpSlopInput, std::nullopt);
    if (pSumpSlopInput->getTypeId() == EntityType::SumpAngleSlopeInput)
        return Slope{.isAngle = true, .angle = vela::MathUtils::AngleToRadians(pSumpSlopInput->getValue())};
    TEC_RETURN_IF(pSumpSlopInput->getTypeId() != EntityType::SumpWideSlopeInput, L"未知的pSumpSlopInput->typeId",
                  std::nullopt);
    return Slope{.width = pSumpSlopInput->getValue()};
}

void RixSumpConverter::AddSump(const Source<Rix2SectionSump>& source, const PointPlacement& placement,
                               const Slope& slope)
{
    const auto* pSlabTop = source->getSlabTopElevPtr();
    auto opSump = std::make_unique<TecSectionSump>(source.id, *source.pTypeGuid, source.levelId);
    opSump->SetPosition({placement.insertPoint, source.pLevel->GetHeight()});
    opSump->SetHostId(RixImportUtil::GetHostId(m_pRelationshipCenter, source.pEntity));
    opSump->SetAngle(placement.angle);
    opSump->SetIsMirror(placement.isMirror);
    // At this stage the field is an elevation, with 0 when the entity has none.
    opSump->SetSlabTopElevation(pSlabTop ? source.GetElevation(pSlabTop) : 0.0);
    opSump->SetBottomSlabThick(source->getBottomSlabThick());
    opSump->SetOutside(source->getOutside());
    opSump->SetIsAngleSlope(slope.isAngle);
    opSump->SetSlopeAngle(slope.angle);
    opSump->SetSlopeWidth(slope.width);
    opSump->SetParameters(m_parameters.Get(source.typeKey));
    AddRecord(std::move(opSump));
}

bool RixSumpConverter::CreateType(vela::IDocument* pDoc)
{
    PostProcess();
    return CreateSumpTypes(pDoc);
}

void RixSumpConverter::PostProcess()
{
    // Must run once per import: a second pass would take the depth for an elevation and subtract
    // it from the host top again. If ApplyInsertPoint fails, the elevations stay as parsed.
    if (ApplyInsertPoint())
        CalcSumpDepth();
}

// From here on, a record's slab top elevation holds the depth of its pit.
void RixSumpConverter::CalcSumpDepth()
{
    ForEachRecord<TecSectionSump>([&](TecSectionSump& sump) {
        const auto hostTop = FindHostTop(sump);
        if (!hostTop)
            return;
        // With the host top at 100 and the slab top at -1400 the depth is 1500.
        double depth = *hostTop - sump.GetSlabTopElevation();
        if (IsLessThan(depth, 0, DOUBLE_EPS)) {
            // With the host top at 100 and the slab top at 150 the depth is -50. A slab of 300
            // then shrinks to 250, and the depth becomes TokenDepth. A slab of 40 ends at -10,
            // which HasNegativeSlab catches later.
            sump.SetBottomSlabThick(sump.GetBottomSlabThick() + depth);
            depth = TokenDepth;
        }
        sump.SetSlabTopElevation(depth);
    });
}

// Works on the imported floor records, not on elements of the document. A level at 3000 with a
// floor offset of -50 gives 2950. A host that is no RixFloor gives nullopt, and CalcSumpDepth
// leaves that sump unchanged.
std::optional<double> RixSumpConverter::FindHostTop(const TecSectionSump& sump) const
{
    const auto* pFloor = dynamic_cast<const RixFloor*>(GetInstanceByRixId(sump.GetHostId()));
    if (!pFloor)
        return std::nullopt;
    const auto* pFloorType = TypeCast<RixFloorType>(GetImporterTypeById(pFloor->GetInstanceTypeId()));
    TEC_RETURN_IF_NULL(pFloorType, std::nullopt);
    const auto* pFloorLevel = RixLevelsConverter::GetInstance()->GetRixLevelById(pFloor->GetLevelId());
    TEC_RETURN_IF_NULL(pFloorLevel, std::nullopt);
    return pFloorLevel->GetHeight() + pFloor->GetLevelOffset();
}

bool RixSumpConverter::CreateSumpTypes(vela::IDocument* pDoc)
{
    const auto usedTypes = GetUsedTypes<TecRixSectionSumpType>();
    SectionSizes sizes;
    for (const auto* pType : usedTypes) {
        if (!pType->GetSection())
            Warn(L"pSumpSection是空指针");
        sizes.Add(pType->GetGuid(), pType->GetSection(), {RixInstanceType::NoSubType, pType->GetConcreGrade()});
    }

    const bool isCreated = RixTypeAndInstanceFactory::CreateDefaultSectionSumpType(pDoc, GetAllTecInstanceTypes(),
                                                                                   sizes.rectangles, CheckUpdate());
    const auto familyName = Tr(Sump);
    // The family is updated after its types have been created and before they are recorded under
    // its name.
    TecFamilyUtils::UpdataFamily(pDoc, familyName);
    for (const auto* pType : usedTypes)
        RecordTypeOnUpdate(pDoc, familyName, *pType);
    return isCreated;
}

ElementIds RixSumpConverter::CreateInstance(vela::IDocument* pDoc)
{
    // The argument is evaluated before DisposeAndReturn is entered, so the records still exist
    // while the pits are built.
    return DisposeAndReturn(CreateSumpInstances(pDoc));
}

ElementIds RixSumpConverter::CreateSumpInstances(vela::IDocument* pDoc)
{
    TEC_RETURN_IF_NULL(pDoc, {});
    ElementIds created;
    const auto* pFamily = vela::IFamily::GetFamilyByName(pDoc, Tr(Sump));
    // Without the family no pit exists and none can be made, and each record is told so.
    ForEachRecord<TecSectionSump>([&](const TecSectionSump& sump) {
        TEC_RETURN_IF_NULL(pFamily);
        // A pit from an earlier run is changed in place, and its id is not added to the returned
        // list, which is for new pits.
        if (const auto id = FindElementToUpdate(pDoc, sump); id.IsValid())
            UpdateInstance(pDoc, id, sump);
        else
            CreateSump(pDoc, *pFamily, sump, created);
    });
    return created;
}

void RixSumpConverter::CreateSump(vela::IDocument* pDoc, const vela::IFamily& family, const TecSectionSump& sump,
                                  ElementIds& created) const
{
    // Without a raft there is no input, and without an input no thickness is read, so the one test
    // below stands for all three.
    const auto* pRaft = FindRaft(pDoc, sump);
    auto input = pRaft ? GetInput(sump, *pRaft) : std::nullopt;
    const auto raftThickness = input ? ReadThickness(*pRaft) : std::nullopt;
    if (!raftThickness)
        return;
    // The pit has to reach at least through the raft. With a raft of 600, a depth of 500 is
    // refused and a depth of 600 passes.
    if (IsLessThan(input->Depth, *raftThickness, DOUBLE_EPS) || HasNegativeSlab(sump)) {
        Reject(sump, TooShallow);
        return;
    }

    const auto* pFamilyType = family.GetFamilyType(GetFamilyTypeById(sump.GetInstanceTypeId()));
    TEC_RETURN_IF_NULL(pFamilyType);
    // GetInput leaves these two ids open. It also serves UpdateInstance, where the type is
    // switched by name.
    input->familyId = family.GetElementId();
    input->familyTypeId = pFamilyType->GetElementId();
    const auto* pSumpPit = ITecSumpPit::Create(&*input);
    TEC_RETURN_IF(!pSumpPit, NotBuilt);

    const auto pGraphicsElementShape = ElementUtils::GetElementIBody(pSumpPit);
    TEC_RETURN_IF_NULL(pGraphicsElementShape);
    // The size is measured on the finished body, so a pit that is too large is already in the
    // document and must be deleted again.
    if (IsTooLarge(pGraphicsElementShape->GetBox())) {
        Reject(sump, L"集水坑过大，不合法");
        pDoc->DeleteElement(pSumpPit->GetElementId());
        return;
    }
    FinishElement(Sump, sump, pSumpPit->GetElementId(), created);
}

// All checks come before the first change, so that a refused record leaves its element as it was.
bool RixSumpConverter::UpdateInstance(vela::IDocument* pDoc, vela::ElementId id, const TecSectionSump& sump) const
{
    const auto* pType = GetInstanceTypeById(sump.GetInstanceTypeId());
    TEC_RETURN_IF(!pType, L"该instanceType为空", false);
    auto* pRaft = FindRaft(pDoc, sump);
    const auto input = pRaft ? GetInput(sump, *pRaft) : std::nullopt;
    if (!input)
        return false;
    if (HasNegativeSlab(sump))
        return Reject(sump, TooShallow);
    if (!ITecSumpPit::CanBuild(*input))
        return Reject(sump, NotBuilt);

    // The first change to the element: its type is switched, then the pit is reshaped from the
    // input that passed the checks above.
    RixImportUtil::UpdateInstanceTypeIdByName(pDoc, id, pType->GetRixId(), pType->GetType(), L"", true);
    return UpdateSumpPit(pDoc->GetElement<vela::IInstance>(id), *pRaft, *input);
}

// A host that is there but is no raft is passed over in silence.
vela::IInstance* RixSumpConverter::FindRaft(const vela::IDocument* pDoc, const TecSectionSump& sump) const
{
    // The raft must have been imported before, as its element is found through the id map. If the
    // host has several elements, the first one is taken.
    const auto hostIds = RixIdToInstanceIdUtil::GetRixIdToInstanceIdMap().Find(sump.GetHostId());
    if (hostIds.empty()) {
        Reject(sump, L"集水坑的主体不是筏板基础或者该筏板基础不存在");
        return nullptr;
    }
    auto* pHost = pDoc->GetElement<vela::IInstance>(hostIds.front());
    TEC_RETURN_IF(!pHost, L"未找到集水坑的筏板主体,id为:" + Int64ToString(hostIds.front().GetValue()), nullptr);
    return IStructureRaftFoundation::Get(pHost);
}

// Plan position, angle and sizes come from the sump record and its type, while the height and the
// host come from the raft. A missing top elevation, type or rectangular section gives nullopt.
std::optional<TecSumpPitInput> RixSumpConverter::GetInput(const TecSectionSump& sump, const vela::IInstance& raft) const
{
    const auto opParameterTopElevation =
        raft.GetParameters()->GetParameter(vela::GetParamDef_TopElevationBuiltInParameter()->GetUid());
    TEC_RETURN_IF_NULL(opParameterTopElevation, std::nullopt);
    const auto* pSumpType = FindType<TecRixSectionSumpType>(sump.GetInstanceTypeId());
    TEC_RETURN_IF_NULL(pSumpType, std::nullopt);
    const auto* rectangularSection = SectionCast<RixRectangularSection>(pSumpType->GetSection());
    TEC_RETURN_IF_NULL(rectangularSection, std::nullopt);

    TecSumpPitInput input;
    input.pDocument = raft.GetDocument();
    input.levelId = input.topLevelId = RixLevelsConverter::GetInstance()->GetLevelId(sump.GetLevelId());
    input.HostId = raft.GetElementId();
    // The pit hangs from the raft top, and its depth is counted down from there.
    input.Position = {sump.GetPosition().Vec2(), opParameterTopElevation->GetValueAsDouble()};
    input.Angle = sump.GetAngle();
    input.ConcreteStrengthGrade = ImportUtil::GetConcreateGradeInteger(sump.GetParameters().GetConcreteGrade());
    SetSizes(input, sump, *rectangularSection);
    return input;
}

bool RixSumpConverter::Reject(const TecSectionSump& sump, const wchar_t* message) const
{
    AddLogUnimportedInstance(Sump, &sump, message);
    return false;
}

} // namespace tec
