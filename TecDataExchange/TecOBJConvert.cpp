/*
 * Turns an OBJ file into a graphics element of a given document, or into a family of its own.
 * LoadOBJ does the work: it loads the mesh, creates the element, and attaches a shape that holds
 * the mesh scaled and, if wanted, turned upright. CreateOBJ2Family wraps that call in a new family
 * document and a transaction, which must be committed and destroyed before the document is ended.
 * GetModelUnitFactor and GenerateUniqueFamilyName serve the caller, who passes scale and names in.
 */
#include "TecOBJConvert.h"

#include "Diagnostics.h"
#include "product/BuiltInFamilies.h"
#include "product/Categories.h"
#include "product/ObjLoader.h"
#include "vela/model/Family.h"
#include "vela/model/Transaction.h"
#include "vela/services/StringUtil.h"

#include <algorithm>

namespace tec {
namespace {

// Not quite a quarter turn, on purpose: a file must always come to lie in the very same place.
constexpr double UprightAngle = 1.5707963;

constexpr int ElementOptions = 0;
constexpr int RenderLayer = 0;
constexpr int DisplayMode = 0;

} // namespace

TecOBJImportConfig::TecOBJImportConfig()
{
    InitAsDefault();
}

TecOBJImportConfig& TecOBJImportConfig::operator=(const TecOBJImportConfig&) = default;
TecOBJImportConfig& TecOBJImportConfig::operator=(TecOBJImportConfig&&) noexcept = default;

// The constructor relies on this, since neither field has an initialiser of its own; a new field
// must be set here too.
void TecOBJImportConfig::InitAsDefault()
{
    importUnit = EnImportUnit::Metre;
    option = 0;
}

TecOBJConvert& TecOBJConvert::operator=(const TecOBJConvert&) = default;
TecOBJConvert& TecOBJConvert::operator=(TecOBJConvert&&) noexcept = default;

double TecOBJConvert::GetModelUnitFactor(EnImportUnit unit)
{
    switch (unit) {
    case EnImportUnit::Centimetre:
        return 10;
    case EnImportUnit::Decimetre:
        return 100;
    case EnImportUnit::Metre:
        return 1000;
    // Single precision, for the same reason as the upright angle.
    case EnImportUnit::Inch:
        // As a double this is about 25.3999996, not 25.4, and the foot is about 304.799988. A
        // double literal would give slightly different sizes.
        return 25.4F;
    case EnImportUnit::Foot:
        return 304.8F;
    default:
        return 1;
    }
}

// Both steps work about the origin and the scale is uniform, so their order does not affect the
// result. With scale 1000 and `isUpright`, the point (0, 1, 0) ends at a height of about 1000,
// with some 0.00003 left over sideways because the angle falls just short of a quarter turn.
vela::OwnerPtr<vela::Matrix4d> TecOBJConvert::GetMatrix(double scale, bool isUpright)
{
    using vela::Matrix4d, vela::Vector3d;
    auto opMatrix = std::make_unique<Matrix4d>(Matrix4d::MakeIdentity());
    opMatrix->Transform(Matrix4d::MakeScale(Vector3d::Zero, {scale, scale, scale}));
    if (isUpright)
        opMatrix->Transform(Matrix4d::MakeRotate(Vector3d::Zero, Vector3d::UnitX, UprightAngle));
    return opMatrix;
}

bool TecOBJConvert::LoadOBJ(vela::IDocument* pDoc, const std::wstring& path, double scale, bool isUpright,
                            std::wstring* pError)
{
    TEC_RETURN_IF_NULL(pDoc, false);
    vela::Box3d box;
    auto opNodeGroup = TecKplObjLoader().LoadObjModel(pDoc, path, box, pError);
    // Tested before the element is created, so a file without a mesh adds no element. The text
    // replaces anything that the loader has put into `pError`.
    if (!opNodeGroup) {
        if (pError)
            *pError = L"选择的文件中没有OBJ对象，操作已取消";
        return false;
    }

    auto* pElement = vela::IPureGraphicsElement::Create(pDoc, ElementOptions);
    TEC_RETURN_IF_NULL(pElement, false);
    auto* pBasicInformation = pElement->GetBasicInformation();
    TEC_RETURN_IF_NULL(pBasicInformation, false);
    pBasicInformation->SetCategory(TectonCategoryUniIdentities::BICU_OBJ_MODEL);
    pBasicInformation->SetName(Tr(L"OBJ"));

    auto opShape = vela::IGraphicsElementShape::Create(RenderLayer);
    TEC_RETURN_IF_NULL(opShape, false);
    {
        // The block ends the life of `idSetter` while `opShape` still owns the shape it was made
        // from; SetGraphicsShape takes that shape away below.
        const TecIGraphicsNodeIdSetter idSetter(*opShape);
        opShape->AddNodeGroup(std::move(opNodeGroup));
        opShape->SetElementId(pElement->GetElementId());
        opShape->SetDisplayMode(DisplayMode);
        // The loader is told neither the scale nor `isUpright`, so its box describes the mesh as
        // loaded and is set before the transform.
        opShape->SetBox(box);
        opShape->Transform(*GetMatrix(scale, isUpright));
    }

    const auto modelShape = vela::IElementModelShape::Get(pElement);
    TEC_RETURN_IF_NULL(modelShape, false);
    return modelShape->SetGraphicsShape(std::move(opShape));
}

std::wstring TecOBJConvert::CreateOBJ2Family(const std::wstring& path, const std::wstring& familyName,
                                             const std::wstring& typeName, double scale, bool isUpright,
                                             std::wstring* pError)
{
    auto* pFamilyDoc = TecBuiltInFamilies::CreatOBJFamilyDocumentBegin(familyName, typeName);
    TEC_RETURN_IF_NULL(pFamilyDoc, {});
    auto opTransaction = vela::IUserTransaction::Create(pFamilyDoc, Tr(L"初始化族：导入OBJ"), true);
    TEC_RETURN_IF_NULL(opTransaction, {});

    if (!LoadOBJ(pFamilyDoc, path, scale, isUpright, pError)) {
        // LoadOBJ may fail after it has created the element; this undoes it.
        opTransaction->Rollback();
        return {};
    }
    TEC_RETURN_IF(!opTransaction->Commit(), L"事务提交失败", {});
    // The end step closes the document that the transaction is on.
    opTransaction.reset();
    return TecBuiltInFamilies::CreatOBJFamilyDocumentEnd(familyName, pFamilyDoc);
}

bool TecOBJConvert::GenerateUniqueFamilyName(vela::IDocument* pDoc, const std::wstring& wantedName,
                                             std::wstring& uniqueName, std::wstring& stem)
{
    TEC_RETURN_IF_NULL(pDoc, false);
    // Without a dot, rfind gives the largest size_t, which min cuts down to the length, so the
    // stem is the whole name and the suffix is empty. "chair.v2.obj" has its last dot at 8, which
    // gives the stem "chair.v2" and the candidate "chair.v2 (1).obj".
    const std::size_t dot = std::min(wantedName.rfind(L'.'), wantedName.size());
    std::wstring wantedStem = wantedName.substr(0, dot);
    std::wstring candidate = wantedName;
    // Each candidate is built from the wanted stem and not from the one before, so numbers do not
    // pile up. The first free number ends the loop.
    for (int number = 1; IsFamilyNameExist(pDoc, candidate); ++number)
        candidate = wantedStem + vela::StringUtil::FormatWString(L" (%d)", number) + wantedName.substr(dot);

    // Last, since the caller may pass one text as both input and output.
    uniqueName = std::move(candidate);
    stem = std::move(wantedStem);
    return true;
}

bool TecOBJConvert::IsFamilyNameExist(vela::IDocument* pDoc, const std::wstring& name)
{
    // Compares whole names exactly, suffix and case included: "Chair.obj" does not clash with
    // "chair.obj". Null entries are passed over.
    return std::ranges::any_of(vela::IFamily::GetAllFamilies(pDoc),
                               [&](const vela::IFamily* pFamily) { return pFamily && pFamily->GetName() == name; });
}

} // namespace tec
