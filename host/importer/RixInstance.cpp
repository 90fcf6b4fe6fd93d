/*
 * Holds the ids that tie an imported instance to its type and level, and the texts on its material
 * and concrete. Copies of the parameters share one constant block of texts.
 */
#include "importer/RixInstance.h"

namespace tec {

RixInstanceParameters::RixInstanceParameters(std::wstring material, std::wstring concreteType,
                                             std::wstring concreteGrade)
    : m_pTexts(
          std::make_shared<const Texts>(Texts{std::move(material), std::move(concreteType), std::move(concreteGrade)}))
{}

bool RixInstanceParameters::operator==(const RixInstanceParameters& other) const
{
    // Sharing a block settles it without comparing texts. Otherwise a parameter set without a
    // block equals one with three empty texts.
    return m_pTexts == other.m_pTexts || GetTexts() == other.GetTexts();
}

const RixInstanceParameters::Texts& RixInstanceParameters::GetTexts() const
{
    static const Texts none;
    return m_pTexts ? *m_pTexts : none;
}

RixInstance::RixInstance(std::wstring instanceId, std::wstring typeId, std::wstring levelId)
    : m_instanceId(std::move(instanceId)), m_typeId(std::move(typeId)), m_levelId(std::move(levelId))
{}

RixInstance::~RixInstance() = default;

// Adds nothing, so the caller's box stays as it was.
void RixInstance::MergeBox(vela::Box3d& /*box*/) const {}

} // namespace tec
