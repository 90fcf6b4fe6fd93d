/*
 * Turns single stair flights into point-placed instances of one stair-step family. ParseEntity
 * makes a type for each name and thickness and keeps the parameters of concrete flights. ParseEdo
 * then reads outline, foot and steps into a TecFaceFlight record. CreateType shifts the records
 * and creates the missing types, and CreateInstance updates earlier elements or places new ones.
 * ParseEdo reads m_parameters by the id under which ParseEntity stored them, so the types must be
 * parsed first, and DisposeData empties the map.
 */
#include "TecRixConverter/RixFaceFlightConverter.h"

#include "TecRixConverter/Common/PointFamily.h"
#include "TecRixConverter/StairGeometry.h"
#include "importer/ImportUtil.h"
#include "importer/TecArchitectureTypeFactory.h"

#include <algorithm>

namespace tec {
namespace {

namespace MathUtils = vela::MathUtils;

constexpr int ImportStage = 3;
// One text serves as display name, as label of the types and as the name by which the family is
// found in the document, so changing it changes all three.
constexpr wchar_t FamilyName[] = L"梯段";

// CreateFaceFlightInstances fills this with a braced list by position. Swapping two members of the
// same type here would swap their values without a compile error.
struct FaceFlightInstanceData
{
    int stepCount;
    double angle;
    double width;
    double height;
    // Comes from the step width of the record, which is the flight's length divided among its
    // treads.
    double treadWidth;
    ConcreteStrengthGradeType grade;
};

// Any outline of one loop will do; only the first riser's edge and the one after it count.
bool GetFaceFlightInfo(const vela::IPolygon& outline, int startStepIndex, TecFaceFlight& flight)
{
    // More than one loop means holes or separate parts, where an index does not name one edge.
    if (outline.GetLoopCount() != 1 || startStepIndex < 0)
        return false;
    const vela::IPolyCurve& loop = outline.Loops().front();
    const auto opStartStepEdge = loop.GetCurve(startStepIndex);
    TEC_RETURN_IF_NULL(opStartStepEdge, false);
    // The modulo closes the loop: with 4 edges and a first riser at index 3, the next edge is (3 +
    // 1) % 4 = 0.
    const auto opNextStartStepEdge = loop.GetCurve((startStepIndex + 1) % loop.GetCurveCount());
    TEC_RETURN_IF_NULL(opNextStartStepEdge, false);

    // The flight rises to the left of its first riser, and that must be the inside of the outline.
    const vela::Edge2d& edge = opStartStepEdge->Edge();
    // Take a rectangle above the x axis. Counterclockwise, its bottom edge runs from (0,0) to
    // (2,0) and the inside lies to the left. Clockwise, the same edge runs from (2,0) to (0,0)
    // with the inside on the right, so it is reversed.
    SetFlightPlan(flight, loop.IsCounterClockwise() ? edge : edge.Reversed(), opNextStartStepEdge->Edge());
    // A flight without width or length can't be built, and ParseEdo rejects the outline when this
    // gives false.
    return !MathUtils::IsZero(flight.GetWidth(), vela::Constants::LENGTH_EPS) &&
           !MathUtils::IsZero(flight.GetLength(), vela::Constants::LENGTH_EPS);
}

std::optional<int> CountSteps(const Rix2Flight& flight)
{
    // Written as a negated comparison so that a NaN height is refused together with zero and
    // negative ones.
    if (!(flight.getStepHeight() > 0))
        return std::nullopt;
    // The noise makes up for rounding in the division. Without it, a flight of exactly 20 steps
    // whose quotient came out as 19.9999999999 would be cut to 19.
    return ToStepCount(std::trunc(flight.getHeight() / flight.getStepHeight() + STEP_NOISE));
}

// One row of the table in SetStepParameters. A value within tolerance of zero counts as not given.
struct StepParameter
{
    const vela::IParameterDefinition* pDefinition;
    vela::ParameterValue value;
    double tolerance;
    /// What the warnings call it.
    std::wstring_view name;
};

// Writes one value to the element. A value that counts as zero is a success without any writing,
// so the parameter keeps what it had; a missing, invalid or refused parameter is a failure.
bool SetStepParameter(vela::IElementParameters& parameters, const StepParameter& wanted)
{
    // The temporary parameter turns the value into a double whether it holds the step count, an
    // integer, or one of the lengths.
    if (MathUtils::IsZero(vela::IParameter(wanted.pDefinition->GetId(), wanted.value).GetValueAsDouble(),
                          wanted.tolerance))
        return true;
    auto parameter = parameters.GetParameter(wanted.pDefinition->GetUid());
    TEC_RETURN_IF(!parameter, L"没有定义" + std::wstring(wanted.name) + L"参数", false);
    TEC_RETURN_IF(!vela::IParameter::IsValidParameter(parameter), std::wstring(wanted.name) + L"参数非法", false);
    parameter->SetValue(wanted.value);
    TEC_RETURN_IF(!parameters.SetParameter(*parameter), std::wstring(wanted.name) + L"设置失败", false);
    return true;
}

bool SetStepParameters(vela::IInstance& instance, const FaceFlightInstanceData& data)
{
    using namespace vela;
    using namespace vela::Constants;
    const StepParameter table[] = {
        {GetParamDef_StairStepStairRiserNumBuiltInParameter(), data.stepCount, DOUBLE_EPS, L"踏步总数"},
        {GetParamDef_StairStepWidthTypeBuiltInParameter(), data.width, LENGTH_EPS, L"梯段宽度"},
        {GetParamDef_StairStepHeightBuiltInParameter(), data.height, LENGTH_EPS, L"梯段高度"},
        {GetParamDef_StairStepStairTreadDepthBuiltInParameter(), data.treadWidth, LENGTH_EPS, L"梯段深度"},
    };
    auto* pParameters = instance.GetParameters();
    TEC_RETURN_IF(!pParameters, L"ParamBehavior为空", false);
    // Stops at the first row that fails; the rows before it have been written by then.
    return std::ranges::all_of(table, [&](const StepParameter& row) { return SetStepParameter(*pParameters, row); });
}

vela::IInstance* CreateOnePointInstance(const vela::IOnePointInstanceInput* pInput, const FaceFlightInstanceData& data)
{
    // The chain runs from left to right and ends at the first failure. The flight is regenerated
    // last, after placement, rotation, sizes and grade are all in, so that the body is built from
    // the final values.
    const auto instance = PointInstance::Create(pInput, FindInputType(pInput));
    const bool isMade = instance && instance->SetStorey() && instance->PlaceBetweenPlanes() &&
                        instance->Rotate(data.angle) && SetStepParameters(*instance->Get(), data) &&
                        instance->AttachExternalData() && instance->WriteGrade(data.grade) &&
                        instance->FlagAndRegenerate();
    return isMade ? instance->Get() : nullptr;
}

} // namespace

RixFaceFlightConverter::RixFaceFlightConverter()
    : ConverterFrame({EntityType::FaceFlight}, ImportStage, TypeKind::FaceFlight)
{}

std::wstring RixFaceFlightConverter::GetDisplayName() const
{
    return FamilyName;
}

bool RixFaceFlightConverter::ParseEntity(const Rix2Entity* pEntity, const std::wstring&)
{
    TEC_RETURN_IF_NULL(pEntity, false);
    const auto* pFlight = rix_cast<Rix2FaceFlight>(pEntity);
    if (!pFlight)
        return false;
    const auto* pName = pFlight->getNamePtr();
    TEC_RETURN_IF_NULL(pName, false);
    // Leaves out flights already parsed and those that are part of a composite stair.
    if (!IsSupported(*pFlight) || FindTypeGuid(pFlight->getID()) ||
        RixImportUtil::IsSubEntityOfRix2CompositeStair(m_pRelationshipCenter, pFlight))
        return false;
    // Stored before the type is joined, because flights that share a type can still differ in
    // their concrete. ParseEdo therefore looks these up by entity and not by type.
    if (RixImportUtil::IsConcrete(pFlight))
        m_parameters[pFlight->getID()] = RixImportUtil::GetInstanceParameters(pFlight);

    const std::wstring key = IntToString(pFlight->getID());
    // The thickness is part of the name, so two flights called the same but 100 and 120 thick get
    // separate types.
    std::wstring typeName =
        NameWithSizes(ImportUtil::GetValidName(RixImportUtil::GetRix2EntityName(pFlight)), {pFlight->getThickness()});
    // False here means that no type was added, not that the flight is lost: its key now leads to
    // the existing type.
    if (JoinType(GetRixInstanceTypeFW(FamilyName, typeName), key))
        return false;
    auto opType = std::make_unique<TecRixFaceFlightType>(key, FamilyName, std::move(typeName));
    opType->SetThickness(pFlight->getThickness());
    AddType(std::move(opType));
    return true;
}

// Builds the record of one placed flight. Outline, foot and step count are checked before the
// record is made, and AddRecord comes last, so a rejected flight leaves no half-filled record
// behind.
bool RixFaceFlightConverter::ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto source = BeginInstance<Rix2FaceFlight>(pEntity, levelId);
    if (!source)
        return false;
    const Rix2FaceFlight& flight = **source;
    const auto* pType = FindType<TecRixFaceFlightType>(*source->pTypeGuid);
    TEC_RETURN_IF_NULL(pType, false);
    // Logs the flight as bad data under the name of its type and gives the value to return.
    const auto reject = [&](std::wstring message) {
        return RejectEntity(*source, pType->GetType(), std::move(message), UnImportReason::BadData);
    };

    const auto* pFaceShape = rix_cast<Rix2FaceShape>(flight.getShapePtr());
    if (!pFaceShape)
        return reject(L"梯段轮廓无法读取");
    std::wstring error;
    const auto opOutline = RixImportUtil::ImportPolygon(pFaceShape->getPolyPtr(), error, false);
    // The importer's own message is preferred; the general one covers an outline that came back
    // empty without an error.
    if (!opOutline || opOutline->IsEmpty())
        return reject(error.empty() ? L"梯段轮廓有问题" : error);
    TEC_RETURN_IF(!flight.hasBottomElev(), L"rix文件中无bottomElev值，导致标高偏移不正确", false);
    const double bottom = source->GetElevation(flight.getBottomElevPtr());
    const auto foot = ReadFlightFoot(*pFaceShape, bottom);
    // The outline must be moved before GetFaceFlightInfo reads it, since position, angle and sizes
    // are taken from the moved edges.
    if (!foot || !MoveIntoWorld(*opOutline, *pFaceShape))
        return false;

    const auto stepCount = CountSteps(flight);
    if (!stepCount)
        return reject(L"踏步数小于1");
    if (MathUtils::IsZero(flight.getHeight()))
        return reject(L"梯段高度为0");
    auto opFlight = std::make_unique<TecFaceFlight>(source->id, pType->GetGuid(), levelId);
    if (!GetFaceFlightInfo(*opOutline, flight.getStartStepIndex(), *opFlight))
        return reject(L"梯段轮廓有问题");

    // The outline gives the plan position and the foot gives the height. This has to follow
    // GetFaceFlightInfo, which sets the position read back here.
    opFlight->SetPosition({opFlight->GetPosition().Vec2(), *foot});
    opFlight->SetStepCount(*stepCount);
    opFlight->SetHeight(flight.getHeight());
    // Both heights are measured from the same zero, and the difference is the offset from the
    // level: a bottom at 3200 on a level at 3000 gives 200.
    opFlight->SetBottomElevation(bottom - source->pLevel->GetHeight());
    // A flight has one tread fewer than risers, as the last riser ends at the landing. A length of
    // 2700 with 10 risers gives 2700 / 9 = 300.
    opFlight->SetStepWidth(opFlight->GetLength() / (*stepCount - 1));
    opFlight->SetParameters(m_parameters.Get(source->typeKey));
    AddRecord(std::move(opFlight));
    return true;
}

void RixFaceFlightConverter::Copy(const std::wstring& sourceLevelId, const std::wstring& targetLevelId)
{
    CopyRecordsOntoBottom<TecFaceFlight>(sourceLevelId, targetLevelId);
}

bool RixFaceFlightConverter::CreateType(vela::IDocument* pDoc)
{
    // Moves the records to the insert point first, since CreateInstance takes their positions as
    // they stand.
    PostProcess();
    return CreateFaceFlightTypes(pDoc);
}

void RixFaceFlightConverter::PostProcess()
{
    ApplyInsertPoint();
}

bool RixFaceFlightConverter::CreateFaceFlightTypes(vela::IDocument* pDoc)
{
    TEC_RETURN_IF_NULL(pDoc, false);
    auto types = GetUsedTypes<TecRixFaceFlightType>();
    // Types found from an earlier import are dropped from this list. The factory still receives
    // all types, but gets thicknesses only for the ones that remain, and only these are recorded
    // below.
    std::erase_if(types, [&](const auto* pType) { return FindEarlierType(pDoc, *pType).IsValid(); });
    SizesByGuid<double> thicknesses;
    for (const auto* pType : types)
        thicknesses[pType->GetGuid()] = pType->GetThickness();

    const bool isCreated =
        TecArchitectureTypeFactory::Get()->CreateStairStepType(pDoc, GetAllTecInstanceTypes(), FamilyName, thicknesses);
    for (const auto* pType : types)
        RecordTypeOnUpdate(pDoc, FamilyName, *pType);
    return isCreated;
}

ElementIds RixFaceFlightConverter::CreateInstance(vela::IDocument* pDoc)
{
    // The instances are made while the argument is evaluated, so the records are still there when
    // they are needed.
    return DisposeAndReturn(CreateFaceFlightInstances(pDoc));
}

ElementIds RixFaceFlightConverter::CreateFaceFlightInstances(vela::IDocument* pDoc)
{
    TEC_RETURN_IF_NULL(pDoc, {});
    ElementIds created;
    ForEachRecord<TecFaceFlight>([&](const TecFaceFlight& flight) {
        // A flight imported before is updated in place and does not enter created; the return
        // moves on to the next record.
        if (const auto earlierId = FindElementToUpdate(pDoc, flight); earlierId.IsValid()) {
            UpdateInstance(pDoc, earlierId, &flight);
            return;
        }
        const auto* pFamily = FindFamily(pDoc, FamilyName);
        if (!pFamily)
            return;
        // The offset is relative to the level passed here, which is why ParseEdo took the level's
        // height off the bottom elevation.
        const auto opInput =
            CreatePointInput(pDoc, RixLevelsConverter::GetInstance()->GetLevelId(flight.GetLevelId()), *pFamily,
                             GetFamilyTypeById(flight.GetInstanceTypeId()),
                             {.position = flight.GetPosition(), .offset = flight.GetBottomElevation()});
        opInput->creationFlag = true;

        // The order of this list must match the members of FaceFlightInstanceData.
        auto* pInstance = CreateOnePointInstance(
            opInput.get(),
            {flight.GetStepCount(), flight.GetAngle(), flight.GetWidth(), flight.GetHeight(), flight.GetStepWidth(),
             ImportUtil::GetConcreateGradeInteger(flight.GetParameters().GetConcreteGrade())});
        // A flight that could not be completed is not passed to FinishElement, and the remaining
        // records are still handled.
        TEC_RETURN_IF_NULL(pInstance);
        UpdateInstanceVolume(pInstance);
        FinishElement(FamilyName, flight, pInstance->GetElementId(), created);
    });
    return created;
}

void RixFaceFlightConverter::DisposeData()
{
    ConverterFrame::DisposeData();
    // The keys are entity ids, which can occur again in another import, so parameters left here
    // could be given to the wrong flight.
    m_parameters.Clear();
}

} // namespace tec
