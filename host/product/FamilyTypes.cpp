/*
 * Finds or makes family types by their contents, and builds the bodies of the forms that point
 * families share. FindOrCreateFamilyType turns a description into a Signature and looks that up in
 * a TypeRegistry, which is stored on the family itself and so shared by all calls for it. Only on
 * a miss is a free name chosen, the type filled and the registry extended. The forms work later,
 * from an instance: they read its height and its type's profile, and mirror the result where the
 * instance asks for it.
 */
#include "host/product/FamilyTypes.h"

#include "vela/geometry/Body.h"

#include <cmath>
#include <unordered_map>

namespace tec {
namespace {

/// A type's name and contents as bytes: equal for descriptions that give the same type.
class Signature
{
public:
    // The two parameter lists go in as they are listed, so the same parameters in another order
    // give another signature.
    Signature(std::wstring_view typeName, const FamilyTypeDescription& description)
    {
        Add(typeName);
        Add(description.namedParameters.size());
        for (const auto& [name, value] : description.namedParameters) {
            Add(std::wstring_view(name));
            AddValue(value);
        }
        AddParameters(description.typeParameters);
        AddParameters(description.instanceParameters);
        // The profile has to stay last: AddProfile writes no count of loops, so anything after it
        // could be mistaken for another loop.
        if (description.pProfile)
            AddProfile(*description.pProfile);
    }

    bool IsFinite() const { return m_isFinite; }
    const std::string& GetBytes() const { return m_bytes; }

private:
    void Add(std::size_t count) { m_bytes.append(reinterpret_cast<const char*>(&count), sizeof count); }

    // Rounded, so that the noise of a transformation does not make a new type. Adding zero clears a negative zero.
    void Add(double number)
    {
        // With a tolerance of 0.001, for instance, 2.0 and 2.0004 both become 2000 and give equal
        // bytes.
        const double rounded = std::round(number / vela::Constants::LENGTH_EPS) + 0.0;
        // One NaN or infinite number makes the whole signature unusable, whatever follows.
        m_isFinite = m_isFinite && std::isfinite(rounded);
        m_bytes.append(reinterpret_cast<const char*>(&rounded), sizeof rounded);
    }

    // Without this overload an int would be ambiguous between the count and the double.
    void Add(int number) { Add(static_cast<double>(number)); }

    void Add(std::wstring_view text)
    {
        // The length in front keeps neighbouring texts apart: "ab" and "c" must not give the same
        // bytes as "a" and "bc".
        Add(text.size());
        for (const auto character : text)
            m_bytes.append(reinterpret_cast<const char*>(&character), sizeof character);
    }

    void Add(const std::vector<double>& numbers)
    {
        Add(numbers.size());
        for (const double number : numbers)
            Add(number);
    }

    void AddValue(const vela::ParameterValue& value)
    {
        // The kind of value goes first, so that values of different kinds stay different even
        // where their bytes agree.
        Add(value.index());
        std::visit([this](const auto& held) { Add(held); }, value);
    }

    void AddParameters(const std::vector<vela::IParameter>& parameters)
    {
        Add(parameters.size());
        for (const auto& parameter : parameters) {
            Add(static_cast<std::size_t>(parameter.GetDefinitionId()));
            AddValue(parameter.GetValue());
        }
    }

    void AddProfile(const vela::IPolygon& profile)
    {
        for (const auto& loop : profile.Loops()) {
            Add(loop.Edges().size());
            for (const auto& edge : loop.Edges()) {
                const auto middle = edge.MiddlePoint();
                for (const double number : {edge.start.x, edge.start.y, middle.x, middle.y, edge.sweep})
                    Add(number);
            }
        }
    }

    std::string m_bytes;
    bool m_isFinite = true;
};

/// What a family remembers of the descriptions that its types were made from.
struct TypeRegistry final : vela::IExternalData
{
    // The pointers do not own the types, and one type can stand under two signatures.
    std::unordered_map<std::string, vela::IFamilyType*> typesBySignature;
    // The last number given out for each wanted name.
    std::unordered_map<std::wstring, int> lastNumbers;
};

TypeRegistry& GetRegistry(vela::IFamily& family)
{
    constexpr std::wstring_view Name = L"TypeRegistry";
    auto& component = *family.GetExternalDataComponent();
    if (!component.GetExternalData(Name))
        component.SetExternalData(Name, std::make_unique<TypeRegistry>());
    return *component.GetExternalData<TypeRegistry>(Name);
}

vela::IFamilyType* CreateType(vela::IFamily& family, std::wstring_view name, const FamilyTypeDescription& description)
{
    auto* pType = family.CreateFamilyType(name);
    if (!pType)
        return nullptr;
    for (const auto& [parameterName, value] : description.namedParameters)
        pType->GetParameters()->SetNamedParameter(parameterName, value);
    for (const auto& parameter : description.typeParameters)
        pType->GetParameters()->AddParameter(parameter);
    pType->SetInstanceParameters(description.instanceParameters);
    if (description.pProfile)
        pType->SetProfile(*description.pProfile);
    pType->SetForm(description.pForm);
    return pType;
}

std::wstring GetFreeName(const vela::IFamily& family, TypeRegistry& registry, const std::wstring& wanted)
{
    auto name = wanted;
    // The count starts at 1 and is raised before use, so the first clash on "A" tries "A (2)". It
    // is kept in the registry, so the next clash goes on from there instead of trying the low
    // numbers again.
    while (family.GetFamilyType(name))
        name = wanted + L" (" + std::to_wstring(++registry.lastNumbers.try_emplace(wanted, 1).first->second) + L")";
    return name;
}

/// "A" for "A (2)"; any other name stays.
std::wstring_view WithoutNumber(std::wstring_view name)
{
    // At least one digit must stand between the brackets, and the closing one must be the last
    // character. In "A (2)" the search finds position 1, the first non-digit from position 3 is
    // the bracket at 4, and that is the end. "A ()" and "A (b)" fail.
    const auto open = name.rfind(L" (");
    const bool isNumbered = open != name.npos && name.ends_with(L')') && open + 3 < name.size() &&
                            name.find_first_not_of(L"0123456789", open + 2) == name.size() - 1;
    return isNumbered ? name.substr(0, open) : name;
}

} // namespace

vela::IFamilyType* FindOrCreateFamilyType(vela::IDocument& document, const FamilyTypeDescription& description)
{
    const Signature signature(description.typeName, description);
    // Checked before the family is looked up, so that a refused description leaves no empty family
    // behind. The negated comparison also refuses an area that is NaN.
    if (!signature.IsFinite() || (description.pProfile && !(description.pProfile->GetArea() > 0)))
        return nullptr;

    auto* pFamily = vela::IFamily::GetFamilyByName(&document, description.familyName);
    if (!pFamily)
        pFamily = vela::IFamily::Create(&document, description.familyName, description.category);
    if (!pFamily)
        return nullptr;

    auto& registry = GetRegistry(*pFamily);
    const auto equal = registry.typesBySignature.find(signature.GetBytes());
    // A match counts only while the family has a type under the wanted name. Otherwise a new type
    // takes that name, and its entry replaces the old one below.
    if (equal != registry.typesBySignature.end() && pFamily->GetFamilyType(description.typeName))
        return equal->second;

    const auto name = GetFreeName(*pFamily, registry, description.typeName);
    auto* pType = CreateType(*pFamily, name, description);
    if (!pType)
        return nullptr;
    // The signature is taken again because the name may have been numbered. If "B" was taken and
    // the type became "B (2)", it is entered under both names, so the same description for "B"
    // finds it next time. The assignment replaces an older entry, while the emplace below leaves
    // one alone.
    registry.typesBySignature[Signature(name, description).GetBytes()] = pType;
    // A numbered type also answers to the bare name, once that belongs to a different type.
    registry.typesBySignature.emplace(Signature(WithoutNumber(name), description).GetBytes(), pType);
    return pType;
}

vela::OwnerPtr<vela::IBody> ExtrusionForm::BuildBody(const vela::IInstance& instance) const
{
    const auto& type = *instance.GetFamilyType();
    const auto* pName = std::get_if<std::wstring>(&m_height);
    const auto height = pName ? type.GetParameters()->GetNamedDouble(*pName)
                              : instance.FindDouble(std::get<vela::ParameterDefinitionId>(m_height));
    if (!height || !type.GetProfile())
        return nullptr;
    // The origin is the foot of a standing prism and the top of a hanging one: a height of 3 spans
    // 0 to 3 or -3 to 0.
    return ApplyMirrorSign(instance, m_direction == Direction::Standing
                                         ? vela::IBody::CreatePrism(*type.GetProfile(), 0, *height)
                                         : vela::IBody::CreatePrism(*type.GetProfile(), -*height, 0));
}

double ColumnForm::GetSlantedTurn(double sectionRotation, double azimuth) const
{
    using namespace vela::Constants;
    switch (m_section) {
    case Section::Rectangle:
        // A rectangle that leans along +x is drawn in the world's axes.
        return vela::MathUtils::IsZero(azimuth) ? sectionRotation : sectionRotation + azimuth + MATH_PI_2;
    case Section::Flanged:
        return sectionRotation + azimuth + MATH_PI;
    // The azimuth plays no part here, only a half turn is added.
    case Section::Custom:
        return sectionRotation + MATH_PI;
    case Section::Circle:
        break;
    }
    return sectionRotation;
}

vela::OwnerPtr<vela::IBody> ApplyMirrorSign(const vela::IInstance& instance, vela::OwnerPtr<vela::IBody> opBody)
{
    const auto sign = instance.GetParameters()->GetDouble(vela::ParameterDefinitionId::InstanceMirrorSign);
    // A missing sign counts as zero and mirrors nothing; any other value does, whether positive or
    // negative.
    if (opBody && sign.value_or(0) != 0)
        opBody->Transform(vela::Matrix4d::MakeMirror(vela::Vector3d::Zero, vela::Vector3d::UnitX));
    return opBody;
}

} // namespace tec
