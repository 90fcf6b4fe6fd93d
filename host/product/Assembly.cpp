/*
 * Joins existing elements into one assembly element, whose body is a compound of its members'
 * bodies. The manager hands out a builder by category, and the builder checks the members, adds
 * the assembly and makes it their owner.
 */
#include "product/Assembly.h"

#include "product/ElementUtils.h"
#include "vela/model/BuiltInCategories.h"

#include <algorithm>

namespace tec {
namespace {

class Assembly final : public vela::IElement
{
public:
    // Needs at least one member, and the first must exist, as it gives the assembly its level. The
    // level is read through m_memberIds because the argument has been moved from by then, so
    // m_memberIds must stay declared before m_levelId.
    Assembly(vela::IDocument& document, vela::UniIdentity category, std::vector<vela::ElementId> memberIds)
        : IElement(document, vela::ElementKind::Other, category, {}), m_memberIds(std::move(memberIds)),
          m_levelId(document.GetElement(m_memberIds.front())->GetLevelId())
    {}

    vela::ElementId GetLevelId() const override { return m_levelId; }

    vela::OwnerPtr<vela::IBody> BuildBody() const override
    {
        std::vector<vela::OwnerPtr<vela::IBody>> bodies;
        // Members are held by id and looked up at each build, so the body follows their current
        // state.
        for (const vela::ElementId id : m_memberIds)
            bodies.push_back(ElementUtils::GetElementIBody(GetDocument()->GetElement(id)));
        return vela::IBody::CreateCompound(std::move(bodies));
    }

private:
    std::vector<vela::ElementId> m_memberIds;
    vela::ElementId m_levelId;
};

} // namespace

vela::IElement* ITecAssemblyElementBuilder::Create(const TecAssemblyElementInput& input) const
{
    const auto find = [&](vela::ElementId id) { return ElementUtils::GetElement(input.pDocument, id); };
    // all_of holds for an empty list, hence the separate test. One missing member refuses the
    // whole assembly before anything is changed.
    if (input.elementIds.empty() || !std::ranges::all_of(input.elementIds, find))
        return nullptr;
    auto* pAssembly = input.pDocument->AddElement<Assembly>(m_category, input.elementIds);
    if (!pAssembly)
        return nullptr;
    // The owner's id exists only once the assembly has been added.
    for (const vela::ElementId id : input.elementIds)
        find(id)->SetOwnerId(pAssembly->GetElementId());
    return pAssembly;
}

const ITecAssemblyElementBuilderManager* ITecAssemblyElementBuilderManager::GetInstance()
{
    static const ITecAssemblyElementBuilderManager manager;
    return &manager;
}

const ITecAssemblyElementBuilder* ITecAssemblyElementBuilderManager::GetBuilder(vela::UniIdentity category) const
{
    using vela::BuiltInCategoryUniIdentities::BICU_PARAMETRIC_STAIR;
    static const ITecAssemblyElementBuilder stairBuilder(BICU_PARAMETRIC_STAIR);
    // Parametric stairs are the one category with a builder.
    return category == BICU_PARAMETRIC_STAIR ? &stairBuilder : nullptr;
}

} // namespace tec
