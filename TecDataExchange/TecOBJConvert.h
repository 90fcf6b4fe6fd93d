// Brings an OBJ mesh into a document, as one pure-graphics element or as a new family. The application's own commands
// call this; it has nothing to do with the converters. Every member is defined in the library, so that it is exported.
#pragma once

#include "Export.h"
#include "product/ImportUnit.h"
#include "vela/OwnerPtr.h"

#include <string>

namespace vela {
class IDocument;
struct Matrix4d;
} // namespace vela

namespace tec {

/// The settings of the application's import dialog.
struct TEC_EXPORT TecOBJImportConfig
{
    TecOBJImportConfig();
    TecOBJImportConfig(const TecOBJImportConfig&) = default;
    TecOBJImportConfig& operator=(const TecOBJImportConfig&);
    TecOBJImportConfig& operator=(TecOBJImportConfig&&) noexcept;

    void InitAsDefault();

    EnImportUnit importUnit;
    /// The caller's own; this library does not read it.
    std::int32_t option;
};

class TEC_EXPORT TecOBJConvert
{
public:
    TecOBJConvert() = default;
    TecOBJConvert(const TecOBJConvert&) = default;
    TecOBJConvert& operator=(const TecOBJConvert&);
    TecOBJConvert& operator=(TecOBJConvert&&) noexcept;

    /// The millimetres in one unit; 1 for an unknown unit.
    static double GetModelUnitFactor(EnImportUnit unit);

    /// Makes an element of the file, scaled about the origin and, with `isUpright`, turned so that the file's y axis
    /// points up. It works within the caller's transaction, which decides about what a failure leaves behind.
    /// `pError`, which may be null, gets a text for the user when the file gives no mesh.
    static bool LoadOBJ(vela::IDocument* pDoc, const std::wstring& path, double scale, bool isUpright,
                        std::wstring* pError);

    /// The same in a new family. The family bridge's answer, or the empty text on failure.
    static std::wstring CreateOBJ2Family(const std::wstring& path, const std::wstring& familyName,
                                         const std::wstring& typeName, double scale, bool isUpright,
                                         std::wstring* pError);

    /// `wantedName` if no family has it, else "chair (1).obj", "chair (2).obj" and so on. `stem` is the wanted name up
    /// to its last dot. False, with both outputs untouched, without a document.
    static bool GenerateUniqueFamilyName(vela::IDocument* pDoc, const std::wstring& wantedName,
                                         std::wstring& uniqueName, std::wstring& stem);

private:
    static vela::OwnerPtr<vela::Matrix4d> GetMatrix(double scale, bool isUpright);
    static bool IsFamilyNameExist(vela::IDocument* pDoc, const std::wstring& name);
};

} // namespace tec
