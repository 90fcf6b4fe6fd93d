/*
 * Builds a family from shapes drawn in a temporary document. Begin opens that document in the
 * current project, the caller fills it, and End moves its shapes into a new family type and
 * discards it. The OpenProject holds the document and the type name between the two calls, so they
 * must come in that order.
 */
#include "product/BuiltInFamilies.h"

#include "host/product/OpenProject.h"
#include "product/Categories.h"
#include "product/ObjLoader.h"
#include "vela/model/Family.h"
#include "vela/model/ModelShape.h"

namespace tec {
namespace {

OpenProject* g_pProject = nullptr;

// Empties the shapes of all the document's elements into one.
vela::OwnerPtr<vela::IGraphicsElementShape> TakeShapes(const vela::IDocument& document)
{
    auto opWhole = vela::IGraphicsElementShape::Create(0);
    const TecIGraphicsNodeIdSetter idSetter(*opWhole);
    vela::Box3d box;
    for (auto* pElement : document.GetAllElements()) {
        if (auto* pShape = vela::IElementModelShape::Get(pElement)->GetGraphicsShape()) {
            // The box is read before the node groups are moved out of the shape.
            box.MergeBox(pShape->GetBox());
            for (auto& opGroup : pShape->TakeNodeGroups())
                opWhole->AddNodeGroup(std::move(opGroup));
        }
    }
    opWhole->SetBox(box);
    return opWhole;
}

} // namespace

OpenProject::OpenProject(vela::IDocument& document) : m_document(document)
{
    // Begin and End have no project argument and reach this one through the global. Without it
    // both return empty results.
    g_pProject = this;
}

OpenProject::~OpenProject()
{
    g_pProject = nullptr;
}

vela::IDocument* TecBuiltInFamilies::CreatOBJFamilyDocumentBegin(const std::wstring& familyName,
                                                                 const std::wstring& typeName)
{
    if (!g_pProject || familyName.empty())
        return nullptr;
    // A family "Chair" with no type name gets a type called "Chair". End reads this name later.
    g_pProject->m_typeName = typeName.empty() ? familyName : typeName;
    // A second Begin replaces a document that has not been ended.
    g_pProject->m_opFamilyDocument = std::make_unique<vela::IDocument>();
    g_pProject->m_opFamilyDocument->GetFaults() = g_pProject->m_document.GetFaults();
    return g_pProject->m_opFamilyDocument.get();
}

std::wstring TecBuiltInFamilies::CreatOBJFamilyDocumentEnd(const std::wstring& familyName,
                                                           vela::IDocument* pFamilyDocument)
{
    // Accepts just the document that the latest Begin gave out.
    if (!g_pProject || !pFamilyDocument || pFamilyDocument != g_pProject->GetFamilyDocument())
        return {};
    // The shapes must be taken before the document that holds them is destroyed.
    auto opShape = TakeShapes(*pFamilyDocument);
    g_pProject->m_opFamilyDocument.reset();
    // Checked before the family is made, so an empty drawing leaves no family behind. The
    // temporary document is gone by then, and a new try has to start with Begin.
    if (opShape->GetFaceCount() == 0)
        return {};

    auto* pFamily =
        vela::IFamily::Create(&g_pProject->m_document, familyName, TectonCategoryUniIdentities::BICU_OBJ_MODEL);
    auto* pType = pFamily ? pFamily->CreateFamilyType(g_pProject->m_typeName) : nullptr;
    if (!pType)
        return {};
    opShape->SetElementId(pType->GetElementId());
    return vela::IElementModelShape::Get(pType)->SetGraphicsShape(std::move(opShape)) ? familyName : std::wstring();
}

} // namespace tec
