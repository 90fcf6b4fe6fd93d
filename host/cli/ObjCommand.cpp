/*
 * Imports one OBJ file through functions exported by the add-in, either straight into the document
 * or as a family with one placed instance. `ObjService` resolves the functions, and `ObjImport`
 * runs them inside a transaction while collecting warnings. A failure is thrown as `Failure`
 * before any report or summary is written. After a success, a line is printed for each element of
 * the OBJ category.
 */
#include "host/cli/Addin.h"
#include "host/cli/Command.h"
#include "host/cli/ReportFile.h"
#include "host/product/OpenProject.h"
#include "product/Categories.h"
#include "vela/model/Family.h"
#include "vela/model/ModelShape.h"
#include "vela/model/Transaction.h"
#include "vela/services/DebugMessageMgr.h"
#include "vela/services/StringUtil.h"

#include <iomanip>
#include <iostream>

namespace tec::cli {
namespace {

using vela::StringUtil::ToUtf8;
using vela::StringUtil::ToWString;
using Text = std::wstring;

// The static members of tec::TecOBJConvert, by the names under which the library exports them.
struct ObjService
{
    explicit ObjService(const Addin& addin)
    {
        // `Function` is deduced from the pointer that receives the address, so the declarations
        // below must agree with the mangled names. The loader compares names only, and the return
        // type is not part of them, so a wrong one would go unnoticed here.
        const auto find = [&]<class Function>(Function*& pFunction, const std::string& member) {
            pFunction = addin.Find<Function>(("_ZN3tec13TecOBJConvert" + member).c_str());
        };
        // The mangled form of `const std::wstring&`. It fits only the first such parameter of a
        // function; later ones are back references such as `S8_`, whose numbers depend on what
        // precedes them.
        const std::string text = "RKNSt7__cxx1112basic_stringIwSt11char_traitsIwESaIwEEE";
        find(getModelUnitFactor, "18GetModelUnitFactorENS_12EnImportUnitE");
        find(loadObj, "7LoadOBJEPN4vela9IDocumentE" + text + "dbPS9_");
        find(createObj2Family, "16CreateOBJ2FamilyE" + text + "S8_S8_dbPS6_");
        find(generateUniqueFamilyName, "24GenerateUniqueFamilyNameEPN4vela9IDocumentE" + text + "RS9_SC_");
    }

    double (*getModelUnitFactor)(EnImportUnit) = nullptr;
    bool (*loadObj)(vela::IDocument*, const Text&, double, bool, Text*) = nullptr;
    Text (*createObj2Family)(const Text&, const Text&, const Text&, double, bool, Text*) = nullptr;
    bool (*generateUniqueFamilyName)(vela::IDocument*, const Text&, Text&, Text&) = nullptr;
};

class ObjImport : vela::DiagnosticsObserver
{
public:
    ObjImport(const Addin& addin, const ObjCommand& command, vela::IDocument& document)
        : m_service(addin), m_command(command), m_document(document), m_path(ToWString(command.file)),
          m_scale(m_service.getModelUnitFactor(command.unit))
    {
        m_result.file = command.file;
    }

    RunResult Run()
    {
        const auto opTransaction = vela::IUserTransaction::Create(&m_document, L"OBJ", true);
        const bool isLoaded = m_command.familyName
                                  ? LoadAndPlaceFamily(ToWString(*m_command.familyName))
                                  : m_service.loadObj(&m_document, m_path, m_scale, m_command.isUpright, &m_error);
        // The commit is tried only after a successful load.
        if (!isLoaded || !opTransaction->Commit())
            throw Failure(DescribeFailure());
        // Moves the result out, so `Run` can be called once per object.
        return std::move(m_result);
    }

private:
    void OnWarning(std::wstring_view message, const vela::SourcePlace&) override
    {
        m_result.warnings.emplace_back(message);
    }

    // One instance is placed, so that the report shows the family's mesh.
    bool LoadAndPlaceFamily(const Text& wantedName)
    {
        const OpenProject project(m_document);
        Text name, stem;
        // Fills both names: `name` goes to the family, while `stem` is also used for the placed
        // instance.
        if (!m_service.generateUniqueFamilyName(&m_document, wantedName, name, stem))
            return false;
        const auto* pFamily = vela::IFamily::GetFamilyByName(
            &m_document, m_service.createObj2Family(m_path, name, stem, m_scale, m_command.isUpright, &m_error));
        // A family that is not found and an instance that is not created both count as a failed
        // load.
        return pFamily && pFamily->GetFamilyTypes().front()->CreateInstance(stem);
    }

    // The loader's warning names the file itself.
    std::string DescribeFailure() const
    {
        // Only the first warning is used. Without warnings and with the error "x", a.obj gives
        // "a.obj: the import failed (x)".
        Text line = m_result.warnings.empty() ? L"the import failed" : m_result.warnings.front();
        if (!line.starts_with(m_path + L":"))
            line = m_path + L": " + line;
        return ToUtf8(m_error.empty() ? line : line + L" (" + m_error + L")");
    }

    // Members are initialised in this order, and `m_scale` calls a function of `m_service`, so the
    // service must stay ahead of it.
    const ObjService m_service;
    const ObjCommand& m_command;
    vela::IDocument& m_document;
    const Text m_path;
    const double m_scale;
    Text m_error;
    RunResult m_result;
};

void WriteSummary(std::ostream& out, const std::string& file, const vela::IElement& element)
{
    const auto& shape = *vela::IElementModelShape::FindGraphicsShape(element);
    const vela::Vector3d size = shape.GetBox().GetSize();
    out << file << ": " << shape.GetFaceCount() << " faces, " << std::fixed << std::setprecision(1) << size.x << " x "
        << size.y << " x " << size.z << " mm";
    if (const auto* pInstance = vela::ElementCast<vela::IInstance>(&element))
        out << ", in the family " << ToUtf8(pInstance->GetFamilyType()->GetFamily()->GetName());
    out << '\n';
}

} // namespace

ExitStatus ObjCommand::Run() const
{
    // Declared before the document, so the document is destroyed first and the add-in is stopped
    // last.
    const Addin addin;
    vela::IDocument document;
    const RunResult run = ObjImport(addin, *this, document).Run();
    if (!reportPath.empty())
        WriteReportFile(reportPath, document, {&run, 1});
    for (const auto* pElement : document.GetElementsByCategory(TectonCategoryUniIdentities::BICU_OBJ_MODEL))
        WriteSummary(std::cout, file, *pElement);
    // A failed import has already left by exception, and warnings do not change the status.
    return ExitStatus::AllImported;
}

} // namespace tec::cli
