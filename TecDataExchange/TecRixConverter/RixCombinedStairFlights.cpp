// Parses flights: those of a combined stair, and those that stand alone.
#include "TecRixConverter/RixCombinedStairConverter.h"

#include "Constants.h"
#include "TecRixConverter/StairGeometry.h"
#include "importer/ImportUtil.h"

namespace tec {
namespace {

namespace MathUtils = vela::MathUtils;

// Largest difference in tread or riser at which an instance still counts as having the sizes of
// its type.
constexpr double SizeTolerance = 0.01;

// CountSteps makes the same two checks for its callers, who word the faults differently.
struct RiseMessages
{
    const wchar_t* zeroHeight;
    const wchar_t* zeroRiser;
};

constexpr RiseMessages RiserMessages{L"踢面高度为0", L"踢面厚度为0"};
constexpr RiseMessages LoneTypeMessages{L"梯段高度为0", L"踢面高度为0"};

// Holds either a usable count or a reason. The count means something only while pFault is null, so
// callers test that first.
struct Steps
{
    int count = 0;
    /// Why there are none.
    const wchar_t* pFault = nullptr;

    // A flight has one tread fewer than it has risers, since the last riser ends at the upper
    // floor. Ten steps over a length of 2520 give 280. The count has to be above 1, or this
    // divides by zero.
    double GetTread(double length) const { return length / (count - 1); }
};

// A height of 1500 and a riser of 150 give 10 steps. The zero checks come first because the riser
// is the divisor.
Steps CountSteps(const Rix2Flight& flight, const RiseMessages& messages)
{
    if (MathUtils::IsZero(flight.getHeight()))
        return {.pFault = messages.zeroHeight};
    if (MathUtils::IsZero(flight.getStepHeight()))
        return {.pFault = messages.zeroRiser};
    // A negative height becomes 0 risers, so it ends as a count below 1 even when the riser is
    // negative too.
    const double risers = flight.getHeight() > 0 ? std::round(flight.getHeight() / flight.getStepHeight()) : 0;
    if (const auto count = ToStepCount(risers))
        return {.count = *count};
    // Far too many steps come of a riser that is next to nothing.
    return {.pFault = risers > 1 ? messages.zeroRiser : L"踏步数数小于1"};
}

struct FlightSizes
{
    double thickness;
    double height;
    double riser;
    double tread;

    // Name, thickness, height, riser and tread together decide whether two flights share a type,
    // because FileFlightType compares nothing but this text.
    std::wstring Name(const Rix2Entity& flight) const
    {
        return NameWithSizes(ImportUtil::GetValidName(RixImportUtil::GetRix2EntityName(&flight)),
                             {thickness, height, riser, tread});
    }
};

// Files the flight type of that name for the entity `key`. False when the stair type had it already.
bool FileFlightType(const std::wstring& key, std::wstring typeName, const FlightSizes& sizes,
                    TecRixCombinedStairType& stairType)
{
    // The key is tied to the existing type, so FindFlightType works for it although the result is
    // false.
    if (const auto* pExisting = stairType.GetFaceFlightTypeByName(typeName)) {
        stairType.AddSubTypeGuid(key, pExisting->GetGuid());
        return false;
    }
    auto opType = std::make_unique<TecRixFaceFlightType>(key, L"梯段", std::move(typeName));
    opType->SetThickness(sizes.thickness);
    opType->SetStepWidth(sizes.tread);
    opType->SetStepHeight(sizes.riser);
    // The key doubles as the guid of a new type. The entry that points to itself lets new and
    // shared types be found in the same way.
    stairType.AddSubTypeGuid(key, key);
    return stairType.AddFaceFlightType(key, std::move(opType));
}

// Goes from the entity to the guid of its type and from there to the type, so several entities can
// lead to one.
const TecRixFaceFlightType* FindFlightType(const TecRixCombinedStairType& stairType, const std::wstring& key)
{
    return stairType.GetFaceFlightType(stairType.GetPartGuid(key));
}

// The first instance tells the length of a type-side flight. Should its outline be bad, the others need not be lost.
std::optional<double> ReadTypeLength(const RixRelationshipCenter* pCenter, const Rix2FaceFlight& flight,
                                     std::wstring& message)
{
    if (const auto length =
            GetFaceFlightLength(rix_cast<Rix2FaceFlight>(RixImportUtil::GetEdo(pCenter, &flight)), message))
        return length;
    // The texts of these attempts are dropped, so if none succeeds the message is still that of
    // the first instance. If one does succeed the message may be filled all the same; callers must
    // go by the returned length.
    for (const Rix2Entity* pEdo : RixImportUtil::GetAllEdo(pCenter, &flight)) {
        std::wstring ignored;
        if (const auto length = GetFaceFlightLength(rix_cast<Rix2FaceFlight>(pEdo), ignored))
            return length;
    }
    return std::nullopt;
}

// Builds the flight in world coordinates, for combined stairs and lone flights alike. On failure
// it returns null, and the message may be empty.
vela::OwnerPtr<TecFaceFlight> ReadFlight(const Source<Rix2FaceFlight>& source, const std::wstring& typeKey,
                                         double thickness, std::wstring& message)
{
    const auto opOutline = ReadFlightOutline(*source, message);
    if (!opOutline)
        return nullptr;
    TEC_RETURN_IF(!source->hasBottomElev(), L"rix文件中无bottomElev值，导致标高偏移不正确", nullptr);
    const double bottom = source.GetElevation(source->getBottomElevPtr());
    // The cast is not checked. It relies on ReadFlightOutline having turned away a shape that is
    // not a Rix2FaceShape.
    const auto foot = ReadFlightFoot(*rix_cast<Rix2FaceShape>(source->getShapePtr()), bottom);
    const Steps steps = CountSteps(*source, RiserMessages);
    if (steps.pFault)
        message = Tr(steps.pFault);

    auto opFlight = std::make_unique<TecFaceFlight>(source.id, typeKey, source.levelId);
    // Evaluated from left to right: GetFaceFlightInfo fills the flight and may write the message,
    // so it is not reached when the foot or the step count is already bad.
    if (!foot || steps.pFault ||
        !GetFaceFlightInfo(opOutline.get(), source->getStartStepIndex(), message, opFlight.get()))
        return nullptr;

    // The length is known only after GetFaceFlightInfo has filled the flight.
    const double tread = steps.GetTread(opFlight->GetLength());
    // The plan position is kept and only the height is replaced. With the foot at 3000 and a
    // height of 1500, the start and the position lie at 3000 and the end at 4500.
    opFlight->SetStartPoint({opFlight->GetStartPoint().Vec2(), *foot});
    opFlight->SetEndPoint({opFlight->GetEndPoint().Vec2(), *foot + source->getHeight()});
    opFlight->SetPosition({opFlight->GetPosition().Vec2(), *foot});
    opFlight->SetStepCount(steps.count);
    opFlight->SetHeight(source->getHeight());
    // Relative to the level, unlike the points above: a bottom of 3050 on a level at 3000 is
    // stored as 50.
    opFlight->SetBottomElevation(bottom - source.pLevel->GetHeight());
    opFlight->SetStepWidth(tread);
    // The first riser reaches down through the sloping slab.
    opFlight->SetFirstRiserExtendHeight(-std::hypot(source->getStepHeight(), tread) * thickness / tread);
    return opFlight;
}

} // namespace

// True when the entity had its type already or a new one was filed. False also covers a type
// shared by name, for which the key is nevertheless known afterwards.
bool RixCombinedStairConverter::ParseFaceFlightEntity(const Rix2FaceFlight& flight, StairType& type)
{
    const std::wstring key = IntToString(flight.getID());
    if (FindFlightType(type, key))
        return true;
    const auto reject = [&](std::wstring message) {
        return RejectType(key, RixImportUtil::GetRix2EntityName(&flight), std::move(message));
    };

    std::wstring message;
    const auto length = ReadTypeLength(m_pRelationshipCenter, flight, message);
    // A definition without instances yields neither a length nor a message, and is passed over
    // without being rejected.
    if (!length)
        return !message.empty() && reject(std::move(message));
    const Steps steps = CountSteps(flight, RiserMessages);
    if (steps.pFault)
        return reject(steps.pFault);

    const FlightSizes sizes{flight.getThickness(), flight.getHeight(), flight.getStepHeight(), steps.GetTread(*length)};
    if (!FileFlightType(key, sizes.Name(flight), sizes, type))
        return false;
    // Reached only for a newly filed type, so the last of those sets the thickness for the whole
    // stair type.
    type.SetFlightThickness(sizes.thickness);
    return true;
}

bool RixCombinedStairConverter::ParseFaceFlightEdo(const Source<Rix2FaceFlight>& child, TypedStair target,
                                                   std::wstring& message)
{
    const std::wstring typeKey = IntToString(child.typeKey);
    // The definition must have gone through ParseFaceFlightEntity before, or there is no type to
    // be found here.
    const auto* pFlightType = FindFlightType(target.type, typeKey);
    TEC_RETURN_IF_NULL(pFlightType, false);
    auto opFlight = ReadFlight(child, typeKey, pFlightType->GetThickness(), message);
    if (!opFlight)
        return false;
    opFlight->SetParameters(m_parameters.Get(child.typeKey));

    // A flight is built with the steps of its type, so one that differs from its definition needs a type of its own.
    const FlightSizes sizes{pFlightType->GetThickness(), child->getHeight(), child->getStepHeight(),
                            opFlight->GetStepWidth()};
    // With a type of tread 280 and riser 150, an instance of tread 275 is filed under its own id.
    // A flight that is its own definition is left out, as its key already has a type.
    if (child.id != typeKey && (!MathUtils::IsEqual(sizes.tread, pFlightType->GetStepWidth(), SizeTolerance) ||
                                !MathUtils::IsEqual(sizes.riser, pFlightType->GetStepHeight(), SizeTolerance))) {
        // The result can be ignored: whether the type is new or shared, the id of the child leads
        // to it from now on.
        FileFlightType(child.id, sizes.Name(*child.pEntity), sizes, target.type);
        opFlight->SetInstanceTypeId(child.id);
    }
    // The elevation is read here because the next call takes the flight away.
    target.stair.AddFlightElevation(child.id, opFlight->GetBottomElevation());
    AddFlight(target, std::move(opFlight), sizes.riser);
    return true;
}

// The last flight decides the riser of the stair and the tread of its type.
void RixCombinedStairConverter::AddFlight(TypedStair target, vela::OwnerPtr<TecFaceFlight> opFlight, double riser)
{
    auto& [stair, type] = target;
    stair.SetStepHeight(riser);
    // The stair starts at its lowest flight, whatever the order in which they arrive.
    stair.SetBottomElevation(std::min(stair.GetBottomElevation(), opFlight->GetBottomElevation()));
    type.SetStepWidth(opFlight->GetStepWidth());
    // As long as no landing thickness is set, the vertical depth of the sloping slab stands in for
    // it. The stored extension is negative, hence the sign.
    if (!type.IsLandingThicknessSet() && !MathUtils::IsZero(opFlight->GetStepWidth()))
        type.SetLandingThickness(-opFlight->GetFirstRiserExtendHeight());
    target.RaiseTo(opFlight->GetHeight());
    type.SetIsUsed(true);
    // Taken before the move, as the order in which arguments are evaluated is not fixed. The
    // flight object itself stays where it is; only its owner changes.
    const std::wstring& id = opFlight->GetInstanceId();
    stair.AddFaceFlight(id, std::move(opFlight));
}

// Two passes over the instances: the first files the types, the second builds the stairs and looks
// those types up.
bool RixCombinedStairConverter::ParseStraightFaceFlight(const ParseSource& source)
{
    return ParseStraightFaceFlightEntity(source) && ParseStraightFaceFlightEdo(source);
}

// The instances of one definition may lie on different levels.
std::optional<Source<Rix2FaceFlight>> RixCombinedStairConverter::OpenLoneFlight(const Rix2Entity* pEdo) const
{
    TEC_RETURN_IF_NULL(pEdo, std::nullopt);
    // Set before the checks that follow, so that their warnings are filed under this instance.
    GetImportLog().SetSubject(pEdo->getID());
    const auto* pFaceFlight = rix_cast<Rix2FaceFlight>(pEdo);
    TEC_RETURN_IF_NULL(pFaceFlight, std::nullopt);
    const auto* pShape = pEdo->getShapePtr();
    TEC_RETURN_IF_NULL(pShape, std::nullopt);
    return OpenOnLevel(*pFaceFlight, RixImportUtil::GetEntityLevelId(m_pRelationshipCenter, pEdo),
                       m_pRelationshipCenter);
}

bool RixCombinedStairConverter::ParseStraightFaceFlightEntity(const ParseSource& source)
{
    const auto edos = RixImportUtil::GetAllEdo(m_pRelationshipCenter, source.pEntity);
    if (edos.empty())
        return RejectType(source.id, RixImportUtil::GetRix2EntityName(source.pEntity), L"该直行梯段类型没有创建实例");
    for (const Rix2Entity* pEdo : edos) {
        // The result is not used, so one bad instance does not keep the others from getting their
        // types.
        if (const auto edo = OpenLoneFlight(pEdo))
            ParseLoneFlightType(source.id, *edo);
    }
    return true;
}

// The sizes are those of the instance, so bad ones are held against it and not against the others of its definition.
bool RixCombinedStairConverter::ParseLoneFlightType(const std::wstring& key, const Source<Rix2FaceFlight>& edo)
{
    const Rix2FaceFlight& flight = *edo;
    const auto getName = [&] { return RixImportUtil::GetRix2EntityName(&flight); };
    const auto* pConcrete = NoteConcrete(flight);
    // The grade becomes part of the type name below, so flights of equal size but different
    // concrete do not share a type.
    const std::wstring grade = pConcrete ? pConcrete->GetConcreteGrade() : GetDefaultConcreteGrade();

    std::wstring message;
    const auto length = GetFaceFlightLength(&flight, message);
    if (!length)
        return !message.empty() && RejectEntity(edo, getName(), std::move(message), UnImportReason::BadGeometry);
    if (MathUtils::IsZero(flight.getThickness()))
        return RejectType(edo.id, getName(), L"梯段结构厚度为0");
    const Steps steps = CountSteps(flight, LoneTypeMessages);
    if (steps.pFault)
        return RejectType(edo.id, getName(), steps.pFault);

    const FlightSizes sizes{flight.getThickness(), flight.getHeight(), flight.getStepHeight(), steps.GetTread(*length)};
    std::wstring typeName = sizes.Name(flight) + L"-" + grade;
    // In this mode flights of equal size on different levels get separate types as well.
    if (CheckUpdate())
        typeName += L"_" + edo.pLevel->GetName();

    const std::wstring label = GetDisplayName();
    auto* pType = TypeCast<StairType>(GetRixInstanceTypeFW(label, typeName));
    if (pType) {
        pType->SetRixId(key);
    } else {
        // The first type takes the id of the definition, later ones that of their instance. If
        // definition 10 has instances 11 and 12 of different sizes, the types are 10 and 12.
        auto opType = std::make_unique<StairType>(GetInstanceTypeById(key) ? edo.id : key, label, typeName);
        opType->SetConcreGrade(grade);
        pType = opType.get();
        AddInstanceType(std::move(opType));
    }
    SetTypeGuid(edo.id, pType->GetGuid());
    // The definition stays tied to the first type found for it, while each instance has its own
    // entry.
    if (!FindTypeGuid(key))
        SetTypeGuid(key, pType->GetGuid());

    // The name is moved away here, so nothing after this may use it. If the stair type has this
    // flight type already, its height and thickness are set too.
    if (FileFlightType(edo.id, std::move(typeName), sizes, *pType)) {
        pType->SetHeight(sizes.height);
        pType->SetFlightThickness(sizes.thickness);
    }
    return true;
}

bool RixCombinedStairConverter::ParseStraightFaceFlightEdo(const ParseSource& source)
{
    for (const Rix2Entity* pEdo : RixImportUtil::GetAllEdo(m_pRelationshipCenter, source.pEntity)) {
        const auto edo = OpenLoneFlight(pEdo);
        if (!edo)
            continue;
        if (LogIfTypeRejected(*edo, UnImportReason::BadData))
            return false;
        ParseLoneFlight(*edo);
    }
    return true;
}

bool RixCombinedStairConverter::ParseLoneFlight(const Source<Rix2FaceFlight>& edo)
{
    auto* pType = FindStairType(edo.id);
    const auto* pFlightType = pType ? FindFlightType(*pType, edo.id) : nullptr;
    if (!pFlightType)
        return false;

    std::wstring message;
    vela::OwnerPtr<TecFaceFlight> opFlight;
    // ReadFlight refuses a missing elevation as well, but without filling the message; checking
    // here lets the reason reach RejectEntity.
    if (edo->hasBottomElev())
        opFlight = ReadFlight(edo, edo.id, pFlightType->GetThickness(), message);
    else
        message = Tr(L"rix2文件中无底部标高值，导致标高偏移不正确");
    if (!opFlight) {
        return !message.empty() && RejectEntity(edo, RixImportUtil::GetRix2EntityName(edo.pEntity), std::move(message),
                                                UnImportReason::BadGeometry);
    }
    const auto origin = ReadOrigin(edo, *pType);
    if (!origin)
        return false;

    // A lone flight becomes a stair of its own, whose id also serves as its type id through the
    // entry made in ParseLoneFlightType.
    auto opStair = std::make_unique<Stair>(edo.id, edo.id, edo.levelId);
    opStair->SetParameters(m_parameters.Get(edo.id));
    opFlight->SetParameters(opStair->GetParameters());
    // Set before AddFlight, which keeps the lower of this value and the flight's own bottom.
    opStair->SetBottomElevation(origin->z - edo.pLevel->GetHeight());
    AddFlight({*opStair, *pType}, std::move(opFlight), edo->getStepHeight());
    // Hands over the stair, so it must be complete by now.
    AddRecord(std::move(opStair));
    return true;
}

} // namespace tec
